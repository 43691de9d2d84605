// Follows a game's events and keeps what lies on the table, for the live table and for a replay.
// It knows no rules beyond what keeps the table whole: the referee has judged the play.
#pragma once

#include <optional>

#include "core/action.h"
#include "table/model/event_fields.h"
#include "table/model/table_state.h"

namespace table {

// Whether the message is one of a game's events, from "start_game" to "end_game".
bool isGameEvent(const mahjong::Action& message);

class TableModel {
public:
    const TableState& state() const { return state_; }

    // Applies one event, all or nothing: one that is incomplete, out of order or about tiles
    // that are not there throws BadEvent and leaves the table as it was. Returns false for
    // a message that is no game event and for the echo of a discard shown by `discardAhead`.
    bool apply(const mahjong::Action& event);

    // Shows the user's "dahai" answer at once, before the host has echoed it.
    void discardAhead(const mahjong::Action& dahai);

private:
    bool takeEcho(const mahjong::Action& event);

    TableState state_;
    bool awaiting_echo_ = false;
};

}  // namespace table
