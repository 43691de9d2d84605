// A crowded table: melds of every kind, long rivers and a riichi stick on all four sides.
#pragma once

#include <random>
#include <vector>

#include "table/events.h"

namespace events {

// The events from the deal to a late draw of seat 0. They fit together as tiles do, but no referee
// would allow them: an open hand declares riichi here.
inline std::vector<Action> lateHand() {
    std::vector<Action> played = {startKyoku({"2m 3m 4m 4p 5pr 6p 7s 8s 9s 9s P P P"})};
    const auto add = [&](std::initializer_list<Action> more) { played.insert(played.end(), more); };
    const auto turn = [&](int seat, std::string_view pai, bool tsumogiri = false) {
        add({tsumo(seat, seat == 0 ? pai : "?"), dahai(seat, pai)});
        played.back().tsumogiri = tsumogiri;
    };
    turn(2, "P");
    add({call("daiminkan", 0, 2, "P", "P P P"), dora("7p")});
    turn(0, "1s");
    add({call("chi", 1, 0, "1s", "2s 3s"), dahai(1, "C"), call("pon", 3, 1, "C", "C C"),
         dahai(3, "6m"), call("pon", 2, 3, "6m", "6m 6m"), dahai(2, "F"),
         call("pon", 1, 2, "F", "F F"), dahai(1, "N"), tsumo(3), kakan(3, "C", "C C C"),
         dora("W")});
    turn(3, "9m");
    add({tsumo(2), ankan(2, "8p 8p 8p 8p"), dora("1m")});
    turn(2, "E");

    std::minstd_rand random;
    for (int round = 0; round < 15; ++round) {
        for (int seat = 0; seat < table::kSeats; ++seat) {
            turn(seat, Pai::from_id(random() % mahjong::NUM_KINDS).toString(), random() % 3 == 0);
            if (round == 4 + 3 * seat) add({reachAccepted(seat)});
        }
    }
    add({tsumo(0, "6s", {win(0, 0, "6s")})});
    return played;
}

}  // namespace events
