// A seat that plays through the neural player's own mirror and decision, draws its answers from a
// judge's ratings, and keeps a record of each.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "SUO/sgame.h"
#include "arena/seat_kinds.h"
#include "train/judge.h"
#include "train/standing.h"

namespace train {

// One choice, as records.py reads it. Rewards and values are in units of the stakes.
struct Record {
    static constexpr float FEATURE_UNIT = 1.f / 900;

    Logits logits;   // The judge's; ILLEGAL for what was not on offer.
    ByKind deal_in;  // The reward of a discard that another seat could really win on; else 0.
    float value;     // The network's guess at the reward.
    float reward;    // Of the whole hand.
    float stakes;
    std::int16_t choice;
    std::int16_t ends_hand;
    std::array<std::int16_t, FEATURES + FEATURES % 2> features;
};

class Learner : public mahjong::Player, private mahjong::Networks {
public:
    struct Setup {
        TrainingModel& model;
        Judge& judge;
        float temperature;                             // 0 always takes the best answer.
        std::function<void(const Record&)> on_record;  // Called once the hand's reward is known.
        std::function<void(const mahjong::InputVector&)> on_input;  // For each record, if set.
    };

    Learner(Setup setup, const arena::SeatSetup& seat);

    mahjong::Action respond_to_action(const mahjong::Action& view) override;
    void close() override {}

private:
    std::vector<float> ask(const mahjong::Question& question) override;
    std::vector<float> ask_discard(const mahjong::Question& question);
    const Reading& reading(const mahjong::Question& question);
    int choose(const mahjong::Question& question, const Options& options);
    ByKind deal_in_rewards() const;
    void settle_hand(const Standing& now);

    Setup setup_;
    std::mt19937_64 random_;
    mahjong::SGame mirror_;
    std::optional<Standing> at_deal_;
    std::vector<Record> records_;  // Of the hand in play.

    // Of the event being answered. The call networks are asked in turn but make one choice.
    std::optional<Reading> reading_;
    std::optional<int> call_;
};

}  // namespace train
