// The expected value of a hand that is close to a win: the best play towards a list of goals, over
// every order in which their tiles may be drawn or called.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "train/goal.h"
#include "train/odds.h"

namespace train {

// A value for each number of own draws left.
using Curve = std::array<float, odds::MAX_DRAWS + 2>;

struct Prospects {
    Curve quiet{};   // Not declaring riichi now.
    Curve riichi{};  // Declaring it, if that is possible.
};

class Lookahead {
public:
    static constexpr std::size_t MAX_GOALS = 384;

    // `position` must outlive this.
    Lookahead(const Position& position, std::vector<Goal> goals);

    // Of a hand that waits for its next draw.
    Prospects as_it_stands() { return prospects(all_, position_.open); }
    // Of a hand that must discard.
    Prospects after_discard(int kind);

private:
    using Goals = std::bitset<MAX_GOALS>;
    using ByCopy = std::array<std::array<Goals, 5>, NUM_KINDS>;
    struct Outcomes;

    Prospects prospects(const Goals& alive, bool open);
    const Curve& value(const Goals& alive, bool open);
    void add_wins(Outcomes& outcomes, const Goals& completed, int kind, bool open) const;
    void add_advances(Outcomes& outcomes, const Goals& further, int kind, bool open);
    Curve after_taking(int kind, const Goals& alive, bool open);
    Goals with_chi(int kind) const;
    int held(int kind) const { return position_.hand[kind] + taken_[kind]; }
    float draw_chance(int kind) const;

    Curve quiet_curve(const Outcomes& outcomes, const Curve& riichi) const;
    Curve riichi_curve(const Outcomes& outcomes) const;

    const Position& position_;
    std::vector<Goal> goals_;
    int draws_;
    float unseen_total_;

    Goals all_;
    Goals open_yaku_;
    ByCopy lacking_{};  // [kind][n]: the goals that lack more than n copies.
    ByCopy sparing_{};  // [kind][n]: those that leave more than n of the held copies unused.
    std::array<Goals, NUM_KINDS> with_triplet_{}, with_run_from_{};
    std::array<Goals, 16> by_missing_{};
    std::vector<int> kinds_lacking_, kinds_held_;

    // The line of play being followed.
    PaiCounts taken_{}, shed_{};
    int depth_ = 0;
    std::uint64_t line_key_ = 0;
    std::unordered_map<std::uint64_t, Curve> known_;
};

}  // namespace train
