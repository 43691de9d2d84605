// What the end-of-hand screen and the end-of-game panel have in common.
#pragma once

#include "table/kit/look.h"
#include "table/model/game_kind.h"

// Where a result is shown.
struct ResultContext {
    Protocol protocol;
    From from;
    float seconds = 0;  // How long a network game at the table waits for OK.
};

// Other players are waiting in a network game at the table, so there a count-down under the OK
// button calls `timerClose` when it runs out, and every second after that.
void addTimer(engine::Node& screen, const ResultContext& context, const engine::Node& okButton,
              look::Action timerClose);
