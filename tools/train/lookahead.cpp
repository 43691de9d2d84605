/*
 * Values a discard by searching ahead through the tiles that bring the goals nearer. A state is
 * the bitset of goals still alive; after_taking() narrows it by one tile taken and one shed,
 * value() remembers the states seen, and prospects() gathers wins and advances and turns them into
 * curves, indexed by the draws left. taken_, shed_, depth_ and line_key_ describe the line being
 * searched, so whoever changes them must restore them before returning.
 */
#include "train/lookahead.h"

#include <algorithm>
#include <numeric>

namespace train {
namespace {

constexpr std::size_t MAX_HELD_KINDS = 14;

// A well-mixed number for each kind. Their sum names a multiset of tiles.
std::uint64_t kind_key(int kind) {
    // The 1 keeps kind 0 from getting the key 0, which would leave the sum unchanged when that
    // kind is taken.
    const std::uint64_t spread = (kind + 1) * 0x9e3779b97f4a7c15;
    return (spread ^ spread >> 29) * 0xbf58476d1ce4e5b9;
}

void raise_to(Curve& curve, const Curve& other) {
    for (std::size_t t = 0; t < curve.size(); ++t) curve[t] = std::max(curve[t], other[t]);
}

// A chance to win within one go-round.
struct WinChance {
    float chance = 0;
    float weighted_value = 0;

    void add(float more, float value) {
        chance += more;
        weighted_value += more * value;
    }
    // Equals the sum of chance times (value - otherwise). With 0.1 for 8000 and 0.05 for 2000, the
    // gain over 1000 is 900 - 150 = 750.
    float gain_over(float otherwise) const { return weighted_value - chance * otherwise; }
};

// The chances to get nearer to a win within one go-round; each is taken only if it pays.
class Advances {
public:
    void add(float chance, const Curve& curve) {
        chances_[count_] = chance;
        curves_[count_++] = curve;
        total_ += chance;
    }

    float gain_over(float otherwise, int draws_left) const {
        float gain = 0;
        for (int i = 0; i < count_; ++i) {
            gain += chances_[i] * std::max(0.f, curves_[i][draws_left] - otherwise);
        }
        return gain;
    }

    float total() const { return total_; }

private:
    std::array<float, 2 * NUM_KINDS> chances_;
    std::array<Curve, 2 * NUM_KINDS> curves_;
    int count_ = 0;
    float total_ = 0;
};

}  // namespace

struct Lookahead::Outcomes {
    bool ready = false;
    bool furiten = false;
    WinChance tsumo, ron, riichi_tsumo, riichi_ron;
    Advances draws, calls;
};

Lookahead::Lookahead(const Position& position, std::vector<Goal> goals)
    : position_(position),
      goals_(std::move(goals)),
      draws_(std::min(position.wall / 4 + 2, odds::MAX_DRAWS + 1)),
      unseen_total_(std::reduce(position.unseen.begin(), position.unseen.end(), 0.f)) {
    for (std::size_t i = 0; i < goals_.size(); ++i) {
        const Goal& goal = goals_[i];
        // The index is the goal's bit, so there may be no more than MAX_GOALS of them.
        all_.set(i);
        open_yaku_[i] = goal.open_han > 0;
        by_missing_[goal.missing].set(i);
        for (int kind = 0; kind < NUM_KINDS; ++kind) {
            // Entry n holds the goals that lack, or can spare, more than n of the kind. With one
            // in hand and three wanted, the goal goes into entries 0 and 1 of lacking_.
            const int lacks = goal.tiles[kind] - position.hand[kind];
            for (int n = 0; n < std::abs(lacks); ++n)
                (lacks > 0 ? lacking_ : sparing_)[kind][n].set(i);
        }
        if (goal.seven_pairs) continue;
        for (const Set set : std::span(goal.sets).subspan(position.melds.size())) {
            (set.run ? with_run_from_ : with_triplet_)[set.low].set(i);
        }
    }
    for (int kind = 0; kind < NUM_KINDS; ++kind) {
        if (lacking_[kind][0].any()) kinds_lacking_.push_back(kind);
        if (sparing_[kind][0].any()) kinds_held_.push_back(kind);
    }
}

Prospects Lookahead::after_discard(int kind) {
    // Counted as shed now, so that a later discard of this kind looks for goals that can spare a
    // second one.
    ++shed_[kind];
    const Prospects result = prospects(sparing_[kind][0], position_.open);
    --shed_[kind];
    return result;
}

// `alive` are the goals that use every tile taken so far and none of those shed.
Prospects Lookahead::prospects(const Goals& alive, bool open) {
    Outcomes outcomes;
    for (const int kind : kinds_lacking_) {
        const Goals helped = alive & lacking_[kind][taken_[kind]];
        if (helped.none()) continue;
        // Each tile taken was one that these goals lacked, so at depth 1 a goal that was missing 2
        // is finished by the next tile.
        const Goals completed = helped & by_missing_[depth_ + 1];
        if (completed.any()) {
            add_wins(outcomes, completed, kind, open);
        } else {
            add_advances(outcomes, helped, kind, open);
        }
    }
    // Done only after the whole loop, since one own discard among the waits bars a ron on any of
    // them.
    if (outcomes.furiten) outcomes.ron = outcomes.riichi_ron = {};

    Prospects result;
    if (outcomes.ready && !open) result.riichi = riichi_curve(outcomes);
    result.quiet = quiet_curve(outcomes, result.riichi);
    return result;
}

const Curve& Lookahead::value(const Goals& alive, bool open) {
    // The tiles taken enter as a sum, so the same tiles reached in another order find the same
    // entry.
    const std::uint64_t key = line_key_ + std::hash<Goals>{}(alive) + open;
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    Prospects result = prospects(alive, open);
    raise_to(result.quiet, result.riichi);
    return known_[key] = result.quiet;
}

float Lookahead::draw_chance(int kind) const {
    return static_cast<float>(position_.unseen[kind] - taken_[kind]) / unseen_total_;
}

void Lookahead::add_wins(Outcomes& outcomes, const Goals& completed, int kind, bool open) const {
    outcomes.ready = true;
    outcomes.furiten |= position_.discarded[kind];
    const auto add = [&](WinChance& win, float chance, Stance stance, bool self_drawn) {
        float best = 0;
        // Goals finished by the same tile may be different readings of the hand; the best paid one
        // counts, and if none has a yaku there is no win to add.
        for (auto i = completed._Find_first(); i < MAX_GOALS; i = completed._Find_next(i)) {
            best = std::max(best, points(goals_[i], position_, {kind, stance, self_drawn}));
        }
        if (best > 0) win.add(chance, best + odds::win_bonus(position_));
    };
    const float drawn = draw_chance(kind);
    const float discarded = 3 * drawn * odds::discard_rate(position_, kind);
    const Stance quiet = open ? Stance::Open : Stance::Closed;
    add(outcomes.tsumo, drawn, quiet, true);
    add(outcomes.ron, discarded, quiet, false);
    if (open) return;
    const float wariness = position_.riichi_opponents > 0 ? 0.75f : odds::AGAINST_RIICHI;
    add(outcomes.riichi_tsumo, drawn, Stance::Riichi, true);
    add(outcomes.riichi_ron, discarded * wariness, Stance::Riichi, false);
}

void Lookahead::add_advances(Outcomes& outcomes, const Goals& further, int kind, bool open) {
    const float drawn = draw_chance(kind);
    const Curve after_draw = after_taking(kind, further, open);
    outcomes.draws.add(drawn, after_draw);

    // A call opens the hand, so a closed one keeps only the goals that still have a yaku when
    // open.
    const Goals callable = open ? further : further & open_yaku_;
    const auto add_call = [&](const Goals& goals, float seats) {
        if (goals.none()) return;
        // An open hand that keeps all its goals is in the same state after the call as after the
        // draw, so that curve is used again.
        outcomes.calls.add(seats * drawn * odds::discard_rate(position_, kind),
                           open && goals == further ? after_draw : after_taking(kind, goals, true));
    };
    if (held(kind) == 2) add_call(callable & with_triplet_[kind], 3);
    add_call(callable & with_chi(kind), 1);
}

// The goals with a run of `kind` whose other two tiles are in the hand.
Lookahead::Goals Lookahead::with_chi(int kind) const {
    Goals goals;
    if (kind >= mahjong::FIRST_HONOR_ID) return goals;
    const int suit = kind - kind % 9;
    // Keeps the run inside the suit: kind 10 allows runs from 9 and 10, since 8 belongs to the
    // suit before.
    for (int low = std::max(suit, kind - 2); low <= std::min(suit + 6, kind); ++low) {
        const auto at_hand = [&](int tile) { return tile == kind || held(tile) > 0; };
        if (at_hand(low) && at_hand(low + 1) && at_hand(low + 2)) goals |= with_run_from_[low];
    }
    return goals;
}

// The best of the discards that follow. One that keeps only goals that another keeps is skipped.
Curve Lookahead::after_taking(int kind, const Goals& alive, bool open) {
    std::array<Goals, MAX_HELD_KINDS> kept;
    std::array<int, MAX_HELD_KINDS> discards{};
    int count = 0;
    for (const int discard : kinds_held_) {
        kept[count] = alive & sparing_[discard][shed_[discard]];
        if (kept[count].any()) discards[count++] = discard;
    }

    ++taken_[kind], ++depth_, line_key_ += kind_key(kind);
    Curve best{};
    for (int i = 0; i < count; ++i) {
        bool covered = false;
        for (int j = 0; j < count && !covered; ++j) {
            // Where two discards keep equal goals, only the later one is covered; otherwise they
            // would rule each other out and neither would be searched.
            covered = j != i && (kept[i] & kept[j]) == kept[i] && (j < i || kept[i] != kept[j]);
        }
        if (covered) continue;
        ++shed_[discards[i]];
        raise_to(best, value(kept[i], open));
        --shed_[discards[i]];
    }
    --taken_[kind], --depth_, line_key_ -= kind_key(kind);
    return best;
}

// A go-round is three discards that may be won on or called, then the own draw and discard.
Curve Lookahead::quiet_curve(const Outcomes& outcomes, const Curve& riichi) const {
    Curve curve{outcomes.ready ? odds::ready_bonus(position_) : 0};
    // Only the first of several chances in one go-round can be taken.
    const float overlap = 1 / (1 + (outcomes.ron.chance + outcomes.calls.total()) / 3);
    for (int t = 1; t <= draws_; ++t) {
        // The go-round is worked out backwards: first the own draw, then the discards of the
        // others, each weighed against what would follow it.
        const float stay = std::max(curve[t - 1], riichi[t - 1]);
        float value = stay + outcomes.draws.gain_over(stay, t - 1);
        // A poor hand folds when a threat appears, so it cannot lose more than a part of itself.
        value -=
            0.75f * position_.usual_risk + std::min(odds::later_risk(position_, t), value / 10);
        // A quiet hand can still fold, so its worth stops at zero; riichi_curve() has no such
        // floor.
        value = std::max(value, 0.f);
        value += outcomes.tsumo.gain_over(value);
        value += overlap * (outcomes.ron.gain_over(value) + outcomes.calls.gain_over(value, t - 1));
        curve[t] = value * (1 - odds::hazard(position_, t));
    }
    return curve;
}

Curve Lookahead::riichi_curve(const Outcomes& outcomes) const {
    constexpr float STICK = mahjong::RIICHI_STICK;
    // A seat already in riichi cannot fold, so then the hazard shrinks only to 0.9 of itself, not
    // to 0.6.
    const float others_fold = position_.riichi_opponents > 0 ? 0.9f : 0.6f;
    Curve curve{};
    float value = odds::ready_bonus(position_);
    for (int t = 1; t <= draws_; ++t) {
        value -= position_.usual_risk + 0.6f * odds::later_risk(position_, t);
        // A win brings the stick back.
        value += outcomes.riichi_tsumo.gain_over(value - STICK);
        value += outcomes.riichi_ron.gain_over(value - STICK);
        value *= 1 - others_fold * odds::hazard(position_, t);
        // Until here `value` leaves the stick unpaid. With a stick of 1000 and a value of 2000, a
        // 0.1 chance of 8000 adds 0.1 * 7000 = 700, and 2700 - 1000 = 1700 is just 0.9 * 1000 +
        // 0.1 * 8000.
        curve[t] = value - STICK;
    }
    return curve;
}

}  // namespace train
