// How dangerous a discard is: the number of ways in which the seats in riichi could be waiting on
// it, counted over the tiles that this player has not seen.
#pragma once

#include <array>
#include <bitset>
#include <memory>

#include "siskin/trackers.h"

namespace mahjong {

class SiskinRiskEstimate : public Component<SiskinRiskEstimate, UseEventComponent> {
public:
    int estimate(Pai pai) const;

private:
    void start_kyoku(const Action& message) override;
    void reach(const Action& message) override { reach_flags.set(message.actor.value()); }
    void dahai(const Action& message) override;

    int ways_to_wait(Pai pai, const KindSet& safe) const;
    int unseen(Pai pai) const { return pai.is_hidden() ? 0 : pai_count->counts[pai.id]; }

    // What each seat could not win on without being furiten.
    std::array<KindSet, SEAT_COUNT> anpais{};
    std::bitset<SEAT_COUNT> reach_flags;
    std::shared_ptr<PaiCount> pai_count = add_component(PaiCount());
};

}  // namespace mahjong
