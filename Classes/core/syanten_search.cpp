/*
 * Finds the normal form's shanten number by trying out ways to take blocks from the hand, with and
 * without a pair set aside first. Complete sets are cut before partial sets, and both recursions
 * go through `without`, which puts the tiles back, so `left_` is unchanged after each call.
 */
#include "core/syanten_search.h"

#include <algorithm>
#include <numeric>

namespace mahjong {
namespace {

constexpr int WORST = 8;

// Whether the kind `distance` above `id` is of the same suit.
bool in_suit(int id, int distance) {
    return id < FIRST_HONOR_ID && id % 9 + distance < 9;
}

}  // namespace

Syanten4HoraEstimator::Syanten4HoraEstimator(std::span<const int, code::END> counts) {
    for (int id = 0; id < NUM_KINDS; ++id) left_[id] = counts[code::of_kind(id)];
}

// The result of `search` while the given tiles are out of the hand; WORST if it lacks one.
template <typename Search>
int Syanten4HoraEstimator::without(std::initializer_list<int> kinds, Search search) {
    bool held = true;
    // The `&=` does not stop at the first failure, so each kind is decremented and the loop below
    // restores exactly what was taken. With one tile held, {id, id} leaves -1 and fails.
    for (int id : kinds) held &= --left_[id] >= 0;
    const int shanten = held ? search() : WORST;
    for (int id : kinds) ++left_[id];
    return shanten;
}

int Syanten4HoraEstimator::NormalSyanten(int calls) {
    const int tiles = std::accumulate(left_.begin(), left_.end(), 3 * calls);
    if (tiles == 14 && is_complete_normal(left_)) return -1;

    int best = nsayn_mentu_cut(0, {.sets = calls});
    const auto with_pair = [&] { return nsayn_mentu_cut(0, {.sets = calls, .pair = true}); };
    for (int id = 0; id < NUM_KINDS; ++id) best = std::min(best, without({id, id}, with_pair));
    return best;
}

int Syanten4HoraEstimator::nsayn_mentu_cut(int start, Taken taken) {
    int best = nsayn_taatu_cut(0, taken);
    ++taken.sets;
    for (int id = start; id < NUM_KINDS; ++id) {
        if (left_[id] == 0) continue;
        const auto go_on = [&] { return nsayn_mentu_cut(id, taken); };
        best = std::min(best, without({id, id, id}, go_on));
        if (in_suit(id, 2)) best = std::min(best, without({id, id + 1, id + 2}, go_on));
    }
    return best;
}

int Syanten4HoraEstimator::nsayn_taatu_cut(int start, Taken taken) {
    // Three sets, one partial set and a pair give 8 - 6 - 1 - 1 = 0, a ready hand.
    int best = WORST - 2 * taken.sets - taken.partials - taken.pair;
    // A hand has room for four blocks besides the pair, so further partial sets would not bring it
    // closer.
    if (taken.sets + taken.partials >= 4) return best;
    ++taken.partials;
    for (int id = start; id < NUM_KINDS; ++id) {
        if (left_[id] == 0) continue;
        const auto go_on = [&] { return nsayn_taatu_cut(id, taken); };
        best = std::min(best, without({id, id}, go_on));
        if (in_suit(id, 1)) best = std::min(best, without({id, id + 1}, go_on));
        if (in_suit(id, 2)) best = std::min(best, without({id, id + 2}, go_on));
    }
    return best;
}

}  // namespace mahjong
