#include "train/judge.h"

#include <algorithm>

#include "SUO/sgame.h"
#include "train/odds.h"
#include "train/teacher.h"

namespace train {

using namespace mahjong;

namespace {

Teacher consult(const SGame& game, const Reading& reading) {
    // A seat that deals in is at least spared the usual loss.
    ByKind cost;
    for (int kind = 0; kind < NUM_KINDS; ++kind) {
        cost[kind] = reading.deal_in_risk[kind] - odds::USUAL_LOSS * reading.deal_in_chance[kind];
    }
    return {Position(game, game.getMe()), cost};
}

Logits own_turn_values(const Teacher& teacher, const Question& question) {
    const DiscardValues discards = teacher.discards();
    Logits values{};
    for (int kind = 0; kind < NUM_KINDS; ++kind) values[kind] = discards.best(kind);
    const Seat& seat = question.game.own_seat();
    if (question.network == NNType::Kan) {
        values[PASS] = *std::max_element(values.begin(), values.begin() + NUM_KINDS);
        // In riichi, a kan is offered only if it changes nothing but the score.
        values[KAN] = seat.reach() ? values[PASS] + 500 : teacher.call(*question.candidate);
    } else if (question.network == NNType::Reach) {
        const Pai best = std::ranges::max(seat.possible_dahais(*question.candidate, seat.tehais),
                                          {}, [&](Pai tile) { return values[tile.id]; });
        values[PASS] = discards.quiet[best.id];
        values[RIICHI] = discards.riichi[best.id];
    }
    return values;
}

Logits call_values(const Teacher& teacher, const Question& question, const Options& options) {
    Logits values{};
    for (const auto [choice, offer] : options) {
        values[choice] =
            offer ? teacher.call(*offer)
                  : teacher.pass(PublicState::distance(question.view.actor, question.game.getMe()));
    }
    return values;
}

}  // namespace

Logits TeacherJudge::rate(const Question& question, const Reading& reading,
                          const Options& options) {
    const Teacher teacher = consult(question.game, reading);
    Logits values = question.view.is("dahai") ? call_values(teacher, question, options)
                                              : own_turn_values(teacher, question);
    float best = 0;
    for (const Option& option : options) best = std::max(best, values[option.choice]);
    // The teacher is less sure of its calls and riichi than of its discards.
    const float temperature = (12 + 0.012f * best) * (question.network == NNType::Dahai ? 1 : 2.5f);
    for (float& value : values) value /= temperature;
    return values;
}

// The teacher has weighed the call as a whole, so any discard will do that does not veto it.
Logits TeacherJudge::foresee_discard(const Question& question) {
    Logits logits{};
    logits[question.game.own_seat().possible_dahais_after_furo(*question.candidate).at(0).id] = 1;
    return logits;
}

}  // namespace train
