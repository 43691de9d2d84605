// The own concealed hand: how far it is from complete, what would bring it closer, and the calls
// that it could make.
#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/meld.h"
#include "siskin/trackers.h"

namespace mahjong {

// Where the other two tiles of a sequence can lie, counted from a tile's own number.
inline constexpr std::array<std::pair<int, int>, 3> WAIT_SHAPES{{{-2, -1}, {-1, +1}, {+1, +2}}};

constexpr bool is_simple(Pai pai) {
    return !pai.is_terminal_or_honor();
}

// In every query `all` false counts only the simples, for a hand whose one hope of a yaku is
// tanyao, and `mask` names the hand forms as in Shanten::all.
class Tehai : public Component<Tehai> {
public:
    int shanten(bool all, int mask) const { return shanten_list_removed({}, all, mask); }
    int shanten_added(Pai pai, bool all, int mask) const;
    int shanten_removed(Pai pai, bool all, int mask) const;
    int shanten_list_removed(std::span<const Pai> removed, bool all, int mask) const;

    // The number of unseen tiles that would lower the shanten number.
    int ukeire(const PaiCount& unseen, bool all, int mask) const;
    int ukeire_removed(const PaiCount& unseen, Pai pai, bool all, int mask) const;
    int ukeire_list_removed(const PaiCount& unseen, std::span<const Pai> removed, bool all,
                            int mask) const;

    // The pon, then the chis, that could take the tile. None of them uses a red five of the hand.
    std::vector<Meld> list_naki(Pai pai, bool chi) const;
    // Each of those with each discard that may follow it.
    std::vector<MeldDiscard> list_naki_dahai(Pai pai, bool chi) const;

    PaiCounts count_array(bool all, std::span<const Pai> removed = {}) const;
    // The sets that the hand needs when it holds `n` tiles more than now.
    int need_mentsu(std::ptrdiff_t n) const {
        return static_cast<int>(n + std::ssize(pais) - 1) / 3;
    }
    void remove(Pai pai);
    std::string to_s() const { return Pai::paisToStr(pais); }

    std::vector<Pai> pais;  // in the order of arrival

private:
    void start_kyoku(const Action& message) override;
    void tsumo(const Action& message) override;
    void dahai(const Action& message) override;
    void call(const Action& message) override;
    void kakan(const Action& message) override { dahai(message); }
};

}  // namespace mahjong
