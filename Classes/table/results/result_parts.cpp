/*
 * Hangs a count-down on a result screen and, once it runs out, keeps calling the given close
 * action.
 */
#include "table/results/result_parts.h"

#include "table/count_down.h"

void addTimer(engine::Node& screen, const ResultContext& context, const engine::Node& okButton,
              look::Action timerClose) {
    if (!isNetwork(context.protocol) || context.from != From::Table) return;
    const auto label = screen.add<CountDown>();
    label->placeUnder(okButton);
    label->start(context.seconds, [&screen, timerClose = std::move(timerClose)] {
        screen.schedule("timerClose", 1, [timerClose](float) { timerClose(); });
        // Closes at once when the time is up; the schedule above only repeats it.
        timerClose();
    });
}
