/*
 * The shanten and ukeire queries turn the hand into counts per kind and pass them, with the number
 * of sets still needed, to Shanten::all, leaving `pais` as it is. The call lists work on the tiles
 * themselves. The event handlers keep `pais` in step with the table, and they must see each own
 * draw, discard and call in order, because need_mentsu derives the sets from the size of the hand.
 */
#include "siskin/tehai.h"

#include <algorithm>

#include "core/shanten.h"
#include "game/tile_lists.h"

namespace mahjong {
namespace {

bool counted(Pai pai, bool all) {
    return all || is_simple(pai);
}

}  // namespace

// The removed tiles must be in the hand, since nothing here stops a count from falling below zero.
PaiCounts Tehai::count_array(bool all, std::span<const Pai> removed) const {
    PaiCounts counts{};
    for (const Pai pai : pais) counts.at(pai.id) += counted(pai, all);
    for (const Pai pai : removed) counts.at(pai.id) -= counted(pai, all);
    return counts;
}

int Tehai::shanten_added(Pai pai, bool all, int mask) const {
    PaiCounts counts = count_array(all);
    counts.at(pai.id) += counted(pai, all);
    return Shanten::Instance().all(counts, need_mentsu(1), mask);
}

int Tehai::shanten_removed(Pai pai, bool all, int mask) const {
    return shanten_list_removed({&pai, 1}, all, mask);
}

int Tehai::shanten_list_removed(std::span<const Pai> removed, bool all, int mask) const {
    // With 14 tiles and one removed the sets are (14 - 1 - 1) / 3 = 4; after one call, 11 tiles
    // give 3.
    return Shanten::Instance().all(count_array(all, removed), need_mentsu(-std::ssize(removed)),
                                   mask);
}

int Tehai::ukeire(const PaiCount& unseen, bool all, int mask) const {
    return ukeire_list_removed(unseen, {}, all, mask);
}

int Tehai::ukeire_removed(const PaiCount& unseen, Pai pai, bool all, int mask) const {
    return ukeire_list_removed(unseen, {&pai, 1}, all, mask);
}

int Tehai::ukeire_list_removed(const PaiCount& unseen, std::span<const Pai> removed, bool all,
                               int mask) const {
    const int base = shanten_list_removed(removed, all, mask);
    const int sets = need_mentsu(1 - std::ssize(removed));
    PaiCounts counts = count_array(all, removed);
    int sum = 0;
    for (int kind = 0; kind < NUM_KINDS; ++kind) {
        // A kind held four times cannot be drawn again, and a terminal or honour must not enter
        // counts that leave such tiles out.
        if (counts[kind] > 3 || !counted(Pai::from_id(kind), all)) continue;
        ++counts[kind];
        // Weighted by copies: two useful kinds with 4 and 3 tiles unseen add 7.
        if (Shanten::Instance().all(counts, sets, mask) < base) sum += unseen.counts[kind];
        --counts[kind];
    }
    return sum;
}

std::vector<Meld> Tehai::list_naki(Pai pai, bool chi) const {
    const auto held = [&](Pai wanted) { return std::ranges::count(pais, wanted); };
    std::vector<Meld> melds;
    if (held(pai) >= 2) melds.emplace_back("pon", pai, std::vector{pai, pai});
    if (!chi || pai.is_honor()) return melds;

    // For a 3 the pairs tried are 1-2, 2-4 and 4-5.
    for (const auto& [low, high] : WAIT_SHAPES) {
        // Beyond the ends of the suit these are no tiles, and so are not held.
        const Pai first(pai.type, pai.number + low);
        const Pai second(pai.type, pai.number + high);
        if (held(first) && held(second)) melds.emplace_back("chi", pai, std::vector{first, second});
    }
    return melds;
}

std::vector<MeldDiscard> Tehai::list_naki_dahai(Pai pai, bool chi) const {
    std::vector<MeldDiscard> candidates;
    for (const Meld& meld : list_naki(pai, chi)) {
        std::vector<Pai> rest = pais;
        for (const Pai used : *meld.consumed) rest = without(std::move(rest), used);
        // Equal tiles are not merged, so a pair left in the hand yields the same candidate twice.
        for (const Pai discard : rest) {
            if (!is_kuikae(*meld.consumed, discard)) candidates.emplace_back(meld, discard);
        }
    }
    return candidates;
}

void Tehai::remove(Pai pai) {
    pais = without(std::move(pais), pai);
}

void Tehai::start_kyoku(const Action& message) {
    pais = message.tehais.value().at(id.value());
}

void Tehai::tsumo(const Action& message) {
    if (is_own(message)) pais.push_back(message.pai.value());
}

void Tehai::dahai(const Action& message) {
    if (is_own(message)) remove(message.pai.value());
}

void Tehai::call(const Action& message) {
    if (!is_own(message)) return;
    // Only `consumed` leaves the hand; a tile called from another seat never entered it.
    for (const Pai pai : message.consumed.value()) remove(pai);
}

}  // namespace mahjong
