// Short ways to write the events of a game, and a dealt table to apply them to.
#pragma once

#include <string>
#include <vector>

#include "core/action.h"
#include "support/messages.h"
#include "table/model/table_state.h"

namespace events {

using mahjong::Action;
using mahjong::Pai;
using support::messages::ankan;
using support::messages::call;
using support::messages::kakan;
using support::messages::of;
using support::messages::win;

// Builds whole events from a few arguments, so that a test can write a game as a list of calls.
// Each builder fills in the fields and returns a finished event by value. No state is kept between
// calls, so nothing checks that one event follows from another, and scores are fixed samples.
// Where a test needs something unusual, `with` changes a copy and leaves the original as it was.
inline table::Tiles tiles(std::string_view text) {
    return Pai::strToPais(text);
}

inline Action startGame(int id = 0) {
    return of("start_game").id(id).names({"Aiko", "SUO1", "SUO2", "SUO3"}).build();
}

// Seat 0 deals. A hand that is not given is hidden.
inline Action startKyoku(const std::vector<std::string>& hands) {
    // Every seat starts with kDealtTiles default tiles, and the given hands then replace them from
    // seat 0 up. Pass at most kSeats hands, since the loop indexes the vector without a check.
    std::vector<table::Tiles> tehais(table::kSeats, table::Tiles(table::kDealtTiles));
    for (size_t seat = 0; seat < hands.size(); ++seat) tehais[seat] = tiles(hands[seat]);
    return of("start_kyoku")
        .bakaze(Pai("E"))
        .kyoku(1)
        .honba(0)
        .kyotaku(0)
        .oya(0)
        .dora_marker(Pai("3s"))
        .tehais(tehais)
        .build();
}

inline Action tsumo(int actor, std::string_view pai = "?", std::vector<Action> offers = {}) {
    return of("tsumo", actor, pai).possible_actions(std::move(offers)).build();
}

inline Action dahai(int actor, std::string_view pai, std::vector<Action> offers = {}) {
    return of("dahai", actor, pai).tsumogiri(false).possible_actions(std::move(offers)).build();
}

inline Action dora(std::string_view marker) {
    return of("dora").dora_marker(Pai(marker)).build();
}

inline Action reachAccepted(int actor) {
    std::vector<int> scores(table::kSeats, table::kStartScore);
    // Counted from the start score each time, so a second riichi doesn't carry on from the first.
    scores[actor] -= 1000;
    return of("reach_accepted", actor).scores(scores).build();
}

inline Action hora(int actor, int target, std::string_view pai) {
    // The amounts are fixed: seat 1 gains 1000 from seat 0, whatever `actor` and `target` say.
    return win(actor, target, pai)
        .merge(Action::Builder()
                   .hora_tehais(tiles("2m 3m 4m 6p 7p 8p 4s 4s 6s 7s"))
                   .uradora_markers({})
                   .yakus({{"tanyaochu", "1"}})
                   .fu(30)
                   .fan(1)
                   .hora_points(1000)
                   .deltas({-1000, 1000, 0, 0})
                   .scores({24000, 26000, 25000, 25000})
                   .build());
}

inline Action ryukyoku() {
    return of("ryukyoku")
        .tehais(std::vector(table::kSeats, table::Tiles(table::kDealtTiles)))
        .tenpais({false, false, false, false})
        .deltas({0, 0, 0, 0})
        .scores({25000, 25000, 25000, 25000})
        .build();
}

// A copy of `event` after `change` has worked on it.
template <class Change>
Action with(Action event, Change change) {
    change(event);
    return event;
}

}  // namespace events
