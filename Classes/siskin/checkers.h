// The rules that forbid a win on a discard (furiten) or a discard after a call (kuikae).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "siskin/tehai.h"

namespace mahjong {

// Furiten for a turn: a winning tile has passed since the own last discard.
class DojunChecker : public Component<DojunChecker, UseEventComponent> {
public:
    bool check() const { return dojun.value(); }

private:
    void start_kyoku(const Action&) override { reset(); }
    void dahai(const Action& message) override;
    void reset();

    std::shared_ptr<Tehai> tehai = add_component(Tehai());
    std::optional<Pai> last_dahai;  // still on offer, so it has not passed yet
    std::optional<bool> dojun;
};

// Furiten by discards: a winning tile among the own, or among anybody's since the own riichi.
class FuritenChecker : public Component<FuritenChecker, UseEventComponent> {
public:
    bool check(const Tehai& tehai) const;

private:
    void start_kyoku(const Action&) override { furiten_pais.clear(); }
    void dahai(const Action& message) override;

    std::shared_ptr<Reach> own_reach = add_component(Reach());
    std::vector<Pai> furiten_pais;
};

class KuikaeChecker : public Component<KuikaeChecker> {
public:
    // Whether the latest call forbids this discard.
    bool check(Pai pai) const;

private:
    void pon(const Action& message) override { consumed = message.consumed.value(); }
    void chi(const Action& message) override { consumed = message.consumed.value(); }
    void dahai(const Action&) override { consumed.reset(); }

    std::optional<std::vector<Pai>> consumed;
};

}  // namespace mahjong
