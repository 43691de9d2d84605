#include "train/teacher.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "train/goal_search.h"
#include "train/lookahead.h"

namespace train {
namespace {

// From further away there are too many lines of play, and goals are merely summed.
constexpr int LOOKAHEAD_DISTANCE = 3;
constexpr int MAX_DISTANCE = 8;
constexpr int ENDGAME_WALL = 24;
constexpr float NOT_HELD = -1e9f;

// Without a yaku, an open hand can only play for being ready when the wall runs out.
std::vector<Goal> worthwhile_goals(const Position& position, int reach) {
    std::vector<Goal> goals = find_goals(position, reach);
    if (position.open && position.wall > ENDGAME_WALL) {
        std::erase_if(goals, [](const Goal& goal) { return goal.open_han == 0; });
    }
    return goals;
}

int distance(const Position& position, int limit) {
    int tiles = 1;
    while (tiles < limit && worthwhile_goals(position, tiles).empty()) ++tiles;
    return tiles;
}

// How much more often than by drawing alone the goal's sets are filled when they may be called.
float calling_speed(const Goal& goal, const Position& position) {
    float speed = 1;
    for (const Set set : std::span(goal.sets).subspan(position.melds.size())) {
        const auto lacks = [&](int place) {
            return goal.tiles[set.tile(place)] > position.hand[set.tile(place)];
        };
        if (lacks(0) || lacks(1) || lacks(2)) speed *= set.run ? 1.3f : 2.4f;
    }
    return speed;
}

// A rough product of a goal's chance and its worth.
float promise(const Goal& goal, const Position& position) {
    constexpr float RATE = 0.04f;
    float chance = 1;
    int last = 0;
    for (int kind = 0; kind < NUM_KINDS; ++kind) {
        for (int n = 0; n < goal.tiles[kind] - position.hand[kind]; ++n) {
            chance *= RATE * static_cast<float>(position.unseen[kind] - n) / (n + 1.f);
            last = kind;
        }
    }
    const auto worth = [&](Stance stance) {
        return points(goal, position, {last, stance, false}) + odds::win_bonus(position);
    };
    const float closed = position.open ? 0 : worth(Stance::Riichi);
    const float open = goal.open_han > 0 ? worth(Stance::Open) * calling_speed(goal, position) : 0;
    return chance * std::max({closed, open, odds::USUAL_LOSS});
}

float total_promise(const Position& position, int reach) {
    float sum = 0;
    for (const Goal& goal : worthwhile_goals(position, reach)) sum += promise(goal, position);
    return sum;
}

ByKind promise_after_discards(const Position& position, int reach) {
    ByKind sums{};
    for (const Goal& goal : worthwhile_goals(position, reach)) {
        const float amount = promise(goal, position);
        for (int kind = 0; kind < NUM_KINDS; ++kind) {
            sums[kind] += goal.tiles[kind] < position.hand[kind] ? amount : 0;
        }
    }
    return sums;
}

// Towards the nearest goals and the most promising of those one detour further.
Lookahead look_ahead(const Position& position) {
    constexpr int LIMIT = LOOKAHEAD_DISTANCE + 1;
    const int nearest = distance(position, LIMIT);
    const std::vector<Goal> goals = worthwhile_goals(position, std::min(nearest + 1, LIMIT));
    std::vector<std::pair<float, const Goal*>> ranked;
    ranked.reserve(goals.size());
    for (const Goal& goal : goals) {
        ranked.emplace_back(promise(goal, position) * (goal.missing == nearest ? 10 : 1), &goal);
    }
    const std::size_t count = std::min(ranked.size(), Lookahead::MAX_GOALS);
    std::ranges::nth_element(ranked, ranked.begin() + count, std::greater{});
    std::vector<Goal> chosen;
    for (const auto& entry : std::span(ranked).first(count)) chosen.push_back(*entry.second);
    return {position, std::move(chosen)};
}

// With `wall` tiles left after the own discard. Calls shift the turns, hence the blend.
float at_wall(const Curve& curve, int wall) {
    const float draws = std::clamp(static_cast<float>(wall - 1) / 4, 0.f, float{odds::MAX_DRAWS});
    const auto whole = static_cast<std::size_t>(draws);
    return std::lerp(curve[whole], curve[whole + 1], draws - static_cast<float>(whole));
}

}  // namespace

Teacher::Teacher(Position position, const ByKind& cost)
    : position_(std::move(position)), cost_(cost), distance_(distance(position_, MAX_DISTANCE)) {
    const PaiCounts& unseen = position_.unseen;
    position_.usual_risk = std::inner_product(cost.begin(), cost.end(), unseen.begin(), 0.f) /
                           std::reduce(unseen.begin(), unseen.end(), 0.f);
    reach_ = distance_ + (distance_ <= LOOKAHEAD_DISTANCE + 1);
    if (distant()) promise_ = total_promise(position_, reach_);
}

bool Teacher::distant() const {
    return distance_ > LOOKAHEAD_DISTANCE;
}

// A distant hand has a usual value for its distance; the answers differ by the promise they keep.
float Teacher::distant_value(float promise) const {
    const float time = static_cast<float>(position_.wall) / mahjong::DRAWS_PER_HAND;
    const float usual = 2400 * std::pow(0.7f, distance_ - LOOKAHEAD_DISTANCE - 1.f) * time * time;
    const float kept = promise_ > 0 ? std::min(promise / promise_, 4.f) : 0;
    return usual * std::sqrt(kept) / (1 + position_.usual_risk / 60);
}

DiscardValues Teacher::discards(const Position& position, int reach) const {
    DiscardValues values;
    if (distant()) {
        std::ranges::transform(promise_after_discards(position, reach), values.quiet.begin(),
                               [&](float promise) { return distant_value(promise); });
    } else {
        Lookahead lookahead = look_ahead(position);
        for (int kind = 0; kind < NUM_KINDS; ++kind) {
            if (position.hand[kind] == 0) continue;
            const Prospects prospects = lookahead.after_discard(kind);
            values.quiet[kind] = at_wall(prospects.quiet, position.wall);
            values.riichi[kind] = at_wall(prospects.riichi, position.wall);
        }
    }
    for (int kind = 0; kind < NUM_KINDS; ++kind) {
        // A tile that passes makes its other copies safe, which matters to a hand that folds.
        const float cost = cost_[kind] / (0.85f + 0.15f * std::max(position.hand[kind], 1));
        for (float* value : {&values.quiet[kind], &values.riichi[kind]}) {
            *value = position.hand[kind] > 0 ? *value - cost : NOT_HELD;
        }
    }
    return values;
}

float Teacher::waiting(const Position& position, int reach, int wall) const {
    if (distant()) return distant_value(total_promise(position, reach));
    return at_wall(look_ahead(position).as_it_stands().quiet, wall);
}

float Teacher::pass(int discarder) const {
    return waiting(position_, reach_, position_.wall + discarder);
}

float Teacher::call(const mahjong::Action& offer) const {
    const Position next = position_.after(offer);
    if (offer.is("chi") || offer.is("pon")) {
        // Each call leaves fewer tiles to defend with.
        constexpr float COST_OF_CALLING = 60;
        const float best = std::ranges::max(discards(next, reach_ - 1).quiet);
        return (distant() ? 0.8f * best : best) - COST_OF_CALLING;
    }
    // A kan brings a draw and a dora, but the dora is everybody's.
    const float dora = next.open ? 1.05f : 1.15f;
    const float gift = 120 + 700 * static_cast<float>(position_.riichi_opponents);
    return dora * waiting(next, reach_, position_.wall + 3) - gift;
}

}  // namespace train
