/*
 * Answers for one seat while keeping what the training needs. Each event goes to the mirror, whose
 * decision comes back through ask() with questions; choose() has the judge rate the options, draws
 * one and adds a record. The records wait in records_ without a reward until the next deal or the
 * end of the game, when settle_hand() fills in the outcome and hands them on. reading_ and call_
 * are shared by the questions about one event.
 */
#include "train/learner.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "game/scoring.h"

namespace train {

using namespace mahjong;

namespace {

Options discard_options(const SGame& game) {
    Options options;
    for (const Pai tile : game.own_seat().possible_dahais(game)) {
        if (options.empty() || options.back().choice != tile.id) options.push_back({tile.id});
    }
    return options;
}

// The offers point into `view`, so the options must not outlive it.
Options call_options(const Action& view) {
    Options options{{PASS}};
    for (int shape = 0; shape < 3; ++shape) {
        if (const Action* chi = offered_chi(view, shape + 1)) options.push_back({CHI + shape, chi});
    }
    for (const auto& [choice, type] : {std::pair{PON, "pon"}, {KAN, "daiminkan"}}) {
        const auto offer = std::ranges::find(*view.possible_actions, type, &Action::type);
        if (offer != view.possible_actions->end()) options.push_back({choice, &*offer});
    }
    return options;
}

// What the network's second output stands for.
int first_choice(NNType network) {
    if (network == NNType::Chi) return CHI;
    if (network == NNType::Pon) return PON;
    return network == NNType::Kan ? KAN : RIICHI;
}

std::vector<float> certain(NNType network, int output) {
    std::vector<float> scores(traits(network).outputs);
    scores[output > 0 && output < std::ssize(scores) ? output : 0] = 1;
    return scores;
}

int sample(const Logits& logits, float temperature, std::mt19937_64& random) {
    const auto best = static_cast<int>(argmax(logits));
    if (temperature == 0) return best;
    Logits weights;
    // Measured from the best logit, the largest weight is exp(0) = 1 and cannot overflow.
    std::ranges::transform(logits, weights.begin(), [&](float logit) {
        return std::exp((logit - logits[best]) / temperature);
    });
    return std::discrete_distribution<int>(weights.begin(), weights.end())(random);
}

std::int16_t fixed_point(float feature) {
    const float units = std::clamp(feature / Record::FEATURE_UNIT, -32000.f, 32000.f);
    // The cast cuts towards zero, so half a unit is added first to round: -2.7 becomes -3.2 and
    // then -3.
    return static_cast<std::int16_t>(units + std::copysign(0.5f, units));
}

}  // namespace

Learner::Learner(Setup setup, const arena::SeatSetup& seat)
    : setup_(std::move(setup)), random_(seat.seed), mirror_(seat.name, "default", *this) {
    mirror_.ura_seed = static_cast<std::uint32_t>(seat.seed);
}

Action Learner::respond_to_action(const Action& view) {
    // Both must be cleared before onAction(), which asks the questions that fill them again.
    reading_.reset();
    call_.reset();
    Action answer = mirror_.onAction(view);
    if (view.is("start_kyoku") || view.is("end_game")) {
        settle_hand(Standing(mirror_, id, view.is("end_game")));
    }
    return answer;
}

std::vector<float> Learner::ask(const Question& question) {
    if (question.network == NNType::Dahai) return ask_discard(question);
    const int first = first_choice(question.network);
    if (!question.view.is("dahai")) {
        return certain(question.network,
                       choose(question, {{PASS}, {first, question.candidate}}) == first);
    }
    // Only the first call network asked causes a draw and a record; the others read the same
    // choice. A choice equal to `first` gives output 1, the next one 2, and a lower one falls
    // outside the range, which certain() turns into 0.
    if (!call_) call_ = choose(question, call_options(question.view));
    return certain(question.network, *call_ - first + 1);
}

std::vector<float> Learner::ask_discard(const Question& question) {
    if (!question.candidate) {
        return certain(NNType::Dahai, choose(question, discard_options(mirror_)));
    }
    // These discards are only imagined, following a riichi or a call under consideration, so they
    // are rated but neither drawn nor recorded.
    const Logits logits =
        question.candidate->is("reach")
            ? setup_.judge.rate(question, reading(question), discard_options(mirror_))
            : setup_.judge.foresee_discard(question);
    return {logits.begin(), logits.begin() + NUM_KINDS};
}

const Reading& Learner::reading(const Question& question) {
    if (!reading_) reading_ = setup_.model.read(question.game.planes().plains2flat());
    return *reading_;
}

int Learner::choose(const Question& question, const Options& options) {
    const Reading& seen = reading(question);
    const Logits ratings = setup_.judge.rate(question, seen, options);

    Record& record = records_.emplace_back();
    // Answers not on offer stay ILLEGAL even if the judge rated them, and the draw is made from
    // these same logits, so record and play agree.
    record.logits.fill(ILLEGAL);
    for (const Option& option : options) record.logits[option.choice] = ratings[option.choice];
    record.choice = static_cast<std::int16_t>(sample(record.logits, setup_.temperature, random_));
    if (question.network == NNType::Dahai) record.deal_in = deal_in_rewards();
    record.value = seen.value;
    std::ranges::transform(seen.features, record.features.begin(), fixed_point);
    if (setup_.on_input) setup_.on_input(question.input());
    return record.choice;
}

// The only look at the other hands. It goes into the record, never into a choice.
ByKind Learner::deal_in_rewards() const {
    const std::shared_ptr<const Game> table = game.lock();
    ByKind rewards{};
    for (const auto& other : table->players) {
        if (other->id == id) continue;
        const KindSet waited = waits(count_kinds(other->tehais));
        if (waited.none() || other->furiten()) continue;
        for (const Pai tile : tehais) {
            if (!waited[tile.id]) continue;
            const HandScore score = get_hora(
                *table, *other,
                Action::Builder().type("hora").actor(other->id).target(id).pai(tile).build(),
                Action::Builder().type("dahai").actor(id).pai(tile).build());
            if (!score.valid()) continue;
            const int points = hora_points(score, other->id == table->oya);
            // Measured from the standing at the deal and divided by its stakes, as in
            // settle_hand(), so both rewards share one scale.
            const Standing after = at_deal_->after_paying(other->id, points);
            rewards[tile.id] = (after.outlook() - at_deal_->outlook()) / at_deal_->stakes();
        }
    }
    return rewards;
}

// Each record of the hand gets the same reward. On the first deal there are no records yet, so the
// empty at_deal_ is not touched; later it must be replaced last, as the rewards are measured from
// it.
void Learner::settle_hand(const Standing& now) {
    for (Record& record : records_) {
        record.stakes = at_deal_->stakes();
        record.reward = (now.outlook() - at_deal_->outlook()) / record.stakes;
        record.ends_hand = &record == &records_.back();
        setup_.on_record(record);
    }
    records_.clear();
    at_deal_ = now;
}

}  // namespace train
