/*
 * Builds goals from parts. Each suit and the honours form a group, and list_shares() finds the
 * mixes of sets and pair that the group could add within the limit. find_least_missing() then
 * works out how little the later groups can lack, and combine() joins one share per group, using
 * that bound to drop hopeless branches early. Both need the shares sorted by list_shares(). Seven
 * pairs follow in a search of their own, which starts from a fresh goal_.
 */
#include "train/goal_search.h"

#include <algorithm>

namespace train {
namespace {

constexpr int GROUPS = 4;  // The three suits and the honours.
// Must stay above any limit passed in, since combine() relies on it to reject splits that leave
// sets or a pair unplaced.
constexpr int OUT_OF_REACH = 99;

// The share of one group in a goal.
struct Share {
    std::array<std::uint8_t, 9> tiles{};
    std::array<Set, 4> sets{};
    int set_count = 0;
    int pair = -1;
    int missing = 0;
};

// By the number of sets, then of pairs.
template <typename T>
using BySize = std::array<std::array<T, 2>, 5>;

class Search {
public:
    Search(const Position& position, int limit)
        : position_(position), limit_(limit), sets_(4 - static_cast<int>(position.melds.size())) {}

    std::vector<Goal> run() {
        for (int group = 0; group < GROUPS; ++group) list_shares(group);
        find_least_missing();
        std::ranges::copy(position_.melds, goal_.sets.begin());
        combine(0, sets_, 1);
        if (position_.melds.empty()) {
            goal_ = {.seven_pairs = true};
            add_pairs(0, 7);
        }
        return std::move(goals_);
    }

private:
    static int ranks(int group) { return group < 3 ? 9 : 7; }

    // False when the share gets out of reach.
    bool add_tile(Share& share, int kind) const {
        // Only tiles beyond those held count as missing. With one in hand, taking three gives
        // lacking 0, 1 and 2, so missing grows by two. A refused share is left half changed and
        // must be dropped.
        const int lacking = ++share.tiles[kind % 9] - position_.hand[kind];
        share.missing += lacking > 0;
        return lacking <= position_.unseen[kind] && share.missing <= limit_;
    }

    void list_shares(int group) {
        add_sets(group, {}, 0);
        for (int kind = 9 * group; kind < 9 * group + ranks(group); ++kind) {
            Share share{.pair = kind};
            if (add_tile(share, kind) && add_tile(share, kind)) add_sets(group, share, 0);
        }
        for (auto& by_pairs : shares_[group]) {
            for (auto& shares : by_pairs) std::ranges::stable_sort(shares, {}, &Share::missing);
        }
    }

    // The sets of a group are numbered, triplets first, and added in that order.
    void add_sets(int group, const Share& share, int first) {
        shares_[group][share.set_count][share.pair >= 0].push_back(share);
        if (share.set_count == sets_) return;
        // Numbers 0 to 8 are triplets and 9 to 15 runs, by lowest rank; honours have only their 7
        // triplets. Passing on `number` itself, not the next one, allows equal runs while each mix
        // is still listed once.
        for (int number = first; number < (group < 3 ? 16 : 7); ++number) {
            const Set set{static_cast<std::uint8_t>(9 * group + number % 9), number >= 9};
            Share next = share;
            next.sets[next.set_count++] = set;
            if (add_tile(next, set.tile(0)) && add_tile(next, set.tile(1)) &&
                add_tile(next, set.tile(2))) {
                add_sets(group, next, number);
            }
        }
    }

    // Calls `visit` with each list of shares that fits, and the least that the later groups lack.
    void for_each_size(int group, int sets, int pairs, auto visit) const {
        for (int own_sets = 0; own_sets <= sets; ++own_sets) {
            for (int own_pairs = 0; own_pairs <= pairs; ++own_pairs) {
                visit(shares_[group][own_sets][own_pairs],
                      least_missing_[group + 1][sets - own_sets][pairs - own_pairs]);
            }
        }
    }

    void find_least_missing() {
        for (auto& by_size : least_missing_) by_size.fill({OUT_OF_REACH, OUT_OF_REACH});
        // Beyond the last group nothing may be left to place; the other sizes stay out of reach.
        least_missing_[GROUPS][0][0] = 0;
        for (int group = GROUPS - 1; group >= 0; --group) {
            for (int size = 0; size < 2 * (sets_ + 1); ++size) {
                int& least = least_missing_[group][size / 2][size % 2];
                for_each_size(group, size / 2, size % 2, [&](const auto& shares, int later) {
                    if (!shares.empty()) least = std::min(least, shares.front().missing + later);
                });
            }
        }
    }

    void combine(int group, int sets, int pairs) {
        if (group == GROUPS) return keep_goal();
        const int missing = goal_.missing;
        for_each_size(group, sets, pairs, [&](const std::vector<Share>& shares, int later) {
            for (const Share& share : shares) {
                // The shares are sorted, so the rest lack at least as much.
                if (missing + share.missing + later > limit_) break;
                std::copy_n(share.tiles.begin(), ranks(group), goal_.tiles.begin() + 9 * group);
                // The unfilled slots are the last `sets` ones. With one meld called, three remain:
                // a group with two sets fills slots 1 and 2, and the next set goes to slot 3.
                std::copy_n(share.sets.begin(), share.set_count, goal_.sets.end() - sets);
                if (share.pair >= 0) goal_.pair = static_cast<std::uint8_t>(share.pair);
                // Computed from the value on entry, as deeper calls overwrite goal_.missing. The
                // tiles need no undoing either, since each share rewrites its group's whole row.
                goal_.missing = missing + share.missing;
                combine(group + 1, sets - share.set_count, pairs - (share.pair >= 0));
            }
        });
    }

    void add_pairs(int first, int wanted) {
        if (wanted == 0) return keep_goal();
        for (int kind = first; kind < NUM_KINDS; ++kind) {
            const int lacking = position_.hand[kind] == 1;
            if (position_.hand[kind] == 0 || lacking > position_.unseen[kind]) continue;
            if (goal_.missing + lacking > limit_) continue;
            goal_.tiles[kind] = 2;
            goal_.missing += lacking;
            add_pairs(kind + 1, wanted - 1);
            // Undone by hand, unlike in combine(), because a kind that is passed over is not
            // rewritten later.
            goal_.tiles[kind] = 0;
            goal_.missing -= lacking;
        }
    }

    void keep_goal() {
        if (goal_.missing > 0) goals_.emplace_back(goal_).appraise(position_);
    }

    const Position& position_;
    int limit_;
    int sets_;  // Those not called yet.
    std::array<BySize<std::vector<Share>>, GROUPS> shares_;
    std::array<BySize<int>, GROUPS + 1> least_missing_{};  // In that group and the later ones.
    Goal goal_;
    std::vector<Goal> goals_;
};

}  // namespace

std::vector<Goal> find_goals(const Position& position, int limit) {
    return Search(position, limit).run();
}

}  // namespace train
