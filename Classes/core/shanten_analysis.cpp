/*
 * Builds complete hands from an empty target, adding sets and then a pair, and counts the tiles
 * that the held ones lack. The constructor rates the special forms, lets a cheap test decide
 * whether to search, then runs GoalSearch, whose recursion shares one target and one list of
 * chosen sets and undoes its changes on the way back. The goals found give the normal form's
 * shanten number.
 */
#include "core/shanten_analysis.h"

#include <utility>

namespace mahjong {
namespace {

// The kinds on which a run can start, seven in each suit. Ids 7 and 8 are left out because a run
// from there would spill into the next suit.
constexpr std::array<int, 21> shuntsuStartIds{0,  1,  2,  3,  4,  5,  6,  9,  10, 11, 12,
                                              13, 14, 15, 18, 19, 20, 21, 22, 23, 24};

// A mentsu id names a candidate set: the triplets by their kind, then the runs. Taking sets in
// ascending order of id meets each decomposition once.
constexpr int FIRST_RUN = NUM_KINDS;
constexpr int NUM_MENTSU_IDS = FIRST_RUN + shuntsuStartIds.size();

Mentu mentu_of(int mentsu_id) {
    if (mentsu_id < FIRST_RUN) return {"kotsu", std::vector<Pai>(3, Pai::from_id(mentsu_id))};
    const int low = shuntsuStartIds[mentsu_id - FIRST_RUN];
    return {"shuntsu", {Pai::from_id(low), Pai::from_id(low + 1), Pai::from_id(low + 2)}};
}

// Builds target hands set by set, counting the tiles that the hand lacks for them.
class GoalSearch {
public:
    GoalSearch(const PaiCounts& held, int slack, int bound)
        : held_(held), slack_(slack), bound_(bound) {}

    // Shanten starts at -1, the number of a hand that lacks nothing, and grows by one for each
    // missing tile. The goals are moved out, so a search serves for one run.
    std::vector<GOALS> run(int sets) && {
        calculateShantensuInternal(-1, sets, 0);
        return std::move(goals_);
    }

private:
    void calculateShantensuInternal(int shanten, int sets_left, int min_mentsu_id) {
        if (sets_left == 0) return choose_pair(shanten);
        for (int id = min_mentsu_id; id < FIRST_RUN; ++id) try_triplet(id, shanten, sets_left);
        // Starting at the last id taken, not past it, lets the same run be used twice.
        for (int id = std::max(min_mentsu_id, FIRST_RUN); id < NUM_MENTSU_IDS; ++id) {
            try_run(id, shanten, sets_left);
        }
    }

    void try_triplet(int kind, int shanten, int sets_left) {
        // Triplets are taken before runs, so the target holds 0 or 3 of the kind here, and the
        // second test keeps a triplet from being taken twice.
        if (held_[kind] < 2 || target_[kind] >= 2) return;
        shanten += missing(kind, 3);
        if (!worth_following(shanten)) return;
        target_[kind] += 3;
        descend(kind, shanten, sets_left);
        target_[kind] -= 3;
    }

    void try_run(int mentsu_id, int shanten, int sets_left) {
        const int low = shuntsuStartIds[mentsu_id - FIRST_RUN];
        if (held_[low] + held_[low + 1] + held_[low + 2] < 2) return;
        int lacking = 0;
        for (int kind = low; kind < low + 3; ++kind) {
            if (target_[kind] == 4) return;
            // A tile is lacking once the target uses up the copies held: with one held and one in
            // the target, a second run through it needs another.
            lacking += held_[kind] <= target_[kind];
        }
        if (lacking == 3 || !worth_following(shanten + lacking)) return;
        for (int kind = low; kind < low + 3; ++kind) ++target_[kind];
        descend(mentsu_id, shanten + lacking, sets_left);
        for (int kind = low; kind < low + 3; ++kind) --target_[kind];
    }

    void descend(int mentsu_id, int shanten, int sets_left) {
        chosen_.push_back(mentsu_id);
        calculateShantensuInternal(shanten, sets_left - 1, mentsu_id);
        chosen_.pop_back();
    }

    // The pair is not held to four tiles of a kind: a wait on a fifth tile counts as ready.
    void choose_pair(int shanten) {
        for (int kind = 0; kind < NUM_KINDS; ++kind) {
            const int lacking = missing(kind, 2);
            if (lacking < 2 && worth_following(shanten + lacking)) record(kind, shanten + lacking);
        }
    }

    void record(int pair_kind, int shanten) {
        // Goals recorded earlier stay when a better one turns up, so the list can hold some that
        // are worse than the best plus the slack.
        best_ = std::min(best_, shanten);
        GOALS& goal = goals_.emplace_back();
        goal.shantensu = shanten;
        goal.targetVector = target_;
        goal.targetVector[pair_kind] += 2;
        goal.mentsus.reserve(chosen_.size() + 1);
        for (int mentsu_id : chosen_) goal.mentsus.push_back(mentu_of(mentsu_id));
        goal.mentsus.push_back({"toitsu", std::vector<Pai>(2, Pai::from_id(pair_kind))});
        for (int kind = 0; kind < NUM_KINDS; ++kind) {
            goal.requiredVector[kind] = std::max(goal.targetVector[kind] - held_[kind], 0);
            goal.surplusVector[kind] = std::max(held_[kind] - goal.targetVector[kind], 0);
        }
    }

    // Counts on top of the target: with 4 held and 3 in a triplet, a pair lacks 3 + 2 - 4 = 1
    // tile.
    int missing(int kind, int wanted) const {
        return std::max(target_[kind] + wanted - held_[kind], 0);
    }

    // Shanten only grows along a branch, so one that has passed the bound yields nothing to keep.
    bool worth_following(int shanten) const {
        return shanten <= bound_ && shanten - slack_ <= best_;
    }

    const PaiCounts& held_;
    const int slack_;
    const int bound_;
    int best_ = ShantenAnalysis::OUT_OF_BOUND;
    PaiCounts target_{};
    std::vector<int> chosen_;
    std::vector<GOALS> goals_;
};

// Most hands met in play are far from ready, and the quick tests say so without a search.
bool may_be_within(const PaiCounts& counts, int bound) {
    if (bound < 0) return is_complete_normal(counts);
    return bound > 0 || is_ready(counts);
}

}  // namespace

// The sets needed follow from the size of `pais`, so melded tiles must stay out of it: 13 or 14
// tiles ask for four sets, 10 or 11 for three.
ShantenAnalysis::ShantenAnalysis(const std::vector<Pai>& pais, int allowedExtra, int upperBound,
                                 const std::vector<Furo>& furos)
    : allowedExtra(allowedExtra),
      upperBound(upperBound),
      paiCounts(count_kinds(pais)),
      chitoituShantensu(getChitoituShanten(pais, furos)),
      kokushiMusouShantensu(getKokushiMusouShanten(pais, furos)),
      numMentsus(static_cast<int>(pais.size() / 3)) {
    if (may_be_within(paiCounts, upperBound)) {
        goals = GoalSearch(paiCounts, allowedExtra, upperBound).run(numMentsus);
    }
    for (const GOALS& goal : goals) shantensu = std::min(shantensu, goal.shantensu);
    // The bare name is the parameter, the member is reached through `this`. With a best of 1 and
    // one extra allowed, the member becomes 2 and worse goals are dropped.
    if (upperBound == RELATIVE_BOUND) {
        this->upperBound = std::min(shantensu + allowedExtra, OUT_OF_BOUND);
        std::erase_if(goals,
                      [this](const GOALS& goal) { return goal.shantensu > this->upperBound; });
    }
}

int ShantenAnalysis::getChitoituShanten(const std::vector<Pai>& pais,
                                        const std::vector<Furo>& furos) {
    return furos.empty() ? seven_pairs_shanten(count_kinds(pais)) : NOT_APPLICABLE;
}

int ShantenAnalysis::getKokushiMusouShanten(const std::vector<Pai>& pais,
                                            const std::vector<Furo>& furos) {
    return furos.empty() ? thirteen_orphans_shanten(count_kinds(pais)) : NOT_APPLICABLE;
}

}  // namespace mahjong
