// The teacher's own quick hand analysis, against the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/hand_score.h"
#include "core/shanten.h"
#include "support/scripted_wall.h"
#include "train/goal_search.h"
#include "train/teacher.h"

namespace {

using namespace mahjong;
using namespace train;

// A seat of South wind in an East round, early in the hand.
Position position_of(const std::vector<Pai>& hand) {
    Position position;
    position.hand = count_kinds(hand);
    // Every tile outside the hand counts as unseen, as if nothing had been discarded yet: a kind
    // held three times leaves one.
    for (int kind = 0; kind < NUM_KINDS; ++kind) position.unseen[kind] = 4 - position.hand[kind];
    position.yakuhai = count_kinds(support::tiles("ESPFC"));
    position.wall = 56;
    return position;
}

// Of the kinds from `first` on: the fewer there are, the richer the hand is in yaku.
std::vector<Pai> random_hand(int first, std::mt19937& random) {
    std::vector<Pai> wall;
    // Four ids in a row make one kind, so `first` 9 starts at id 36, and 36 to 39 all give kind 9.
    for (int tile = 4 * first; tile < 4 * NUM_KINDS; ++tile) wall.push_back(Pai::from_id(tile / 4));
    std::ranges::shuffle(wall, random);
    wall.resize(13);
    return wall;
}

HandScore score_riichi_ron(const Goal& goal, int tile) {
    HandScore score;
    for (int kind = 0; kind < NUM_KINDS; ++kind)
        score.tehai[code::of_kind(kind)] = goal.tiles[kind];
    // The winds must match those of position_of, or the two sides would count different yaku. The
    // goal's tiles already include the winning one.
    score.bakaze = code::EAST;
    score.jikaze = code::SOUTH;
    score.agari_hai = code::of_kind(tile);
    score.reach = true;
    score.Run();
    return score;
}

TEST(Teacher, FindsTheNearestWinsAndNeverOverratesThem) {
    std::mt19937 random(1);
    int goals_seen = 0;
    int underrated = 0;
    for (int round = 0; round < 150; ++round) {
        // The lowest kind cycles through 0, 9 and 18, which gives 50 hands from each of the three
        // pools.
        const std::vector<Pai> hand = random_hand(9 * (round % 3), random);
        SCOPED_TRACE(Pai::paisToStr(hand));
        const Position position = position_of(hand);
        // A ready hand has shanten 0 and needs one more tile, hence the 1 added.
        const int needed = Shanten::Instance().all(position.hand, 4, Shanten::NORMAL_CHITOITSU) + 1;
        if (needed > 4) continue;
        // With one tile fewer no goal may turn up, which shows that `needed` is the nearest
        // distance.
        EXPECT_TRUE(find_goals(position, needed - 1).empty());
        const std::vector<Goal> goals = find_goals(position, needed);
        EXPECT_FALSE(goals.empty());

        for (const Goal& goal : goals) {
            // Stops at the first kind of which the goal has more than the hand, and takes that as
            // the winning tile. There is one, since `needed` is at least 1.
            int tile = 0;
            while (goal.tiles[tile] <= position.hand[tile]) ++tile;
            const int real = score_riichi_ron(goal, tile).han;
            const int estimate = han(goal, {tile, Stance::Riichi, false});
            // One overrated goal ends the test, while underrated ones are only counted and held to
            // a limit below.
            ASSERT_LE(estimate, real);
            ++goals_seen;
            underrated += estimate < real;
        }
    }
    // By a rare yaku, or where the same tiles make a better goal too.
    EXPECT_LT(underrated, goals_seen / 20);
}

TEST(Teacher, WeighsSpeedAgainstScoreAndRisk) {
    const auto best_discard = [](const char* hand, const ByKind& cost = {}) {
        const DiscardValues values = Teacher(position_of(support::tiles(hand)), cost).discards();
        int best = 0;
        for (int kind = 0; kind < NUM_KINDS; ++kind) {
            // On a tie the lower kind stays, as only a strictly better value replaces it.
            if (values.best(kind) > values.best(best)) best = kind;
        }
        return Pai::from_id(best).toString();
    };
    // Without 1s the hand waits on 2s and 5s with 34s; without 4s, on 2s alone.
    EXPECT_EQ(best_discard("123m 789m 456p 134s WW"), "1s") << "the wider wait";
    // Either discard leaves a one-kind wait, but keeping 13s for 2s gives 123 in all three suits.
    EXPECT_EQ(best_discard("123m 123p 789p 135s WW"), "5s") << "three colours";

    ByKind all_but_one_risky;
    all_but_one_risky.fill(600);
    // 8p alone costs nothing, so it should go although that breaks the run 789p.
    all_but_one_risky[Pai("8p").id] = 0;
    EXPECT_EQ(best_discard("159m 2789p 1369s WNP", all_but_one_risky), "8p") << "folding";
}

}  // namespace
