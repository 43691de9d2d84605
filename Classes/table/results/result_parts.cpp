#include "table/results/result_parts.h"

#include "table/count_down.h"

void addTimer(engine::Node& screen, const ResultContext& context, const engine::Node& okButton,
              look::Action timerClose) {
    if (!isNetwork(context.protocol) || context.from != From::Table) return;
    const auto label = screen.add<CountDown>();
    label->placeUnder(okButton);
    label->start(context.seconds, [&screen, timerClose = std::move(timerClose)] {
        screen.schedule("timerClose", 1, [timerClose](float) { timerClose(); });
        timerClose();
    });
}

void addBoard(engine::Node& screen, engine::Rect area) {
    const auto board = screen.add<engine::ColorRect>(area.size, engine::kBlack.withAlpha(70));
    board->setPosition(area.center());
    board->setLocalZ(-1);
}
