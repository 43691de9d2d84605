/*
 * Rates hands by how far they are from complete, lists the goals they can reach and the waits of a
 * ready hand, and compares the results with worked examples. The first tests pin down how the
 * bound, the slack and a meld change what the analysis reports. The last one draws random hands,
 * makes one search under a very wide bound and derives from its goals what narrower searches and
 * the quick tests must return.
 */
#include <gmock/gmock.h>

#include "core/sample_hands.h"
#include "core/shanten_analysis.h"
#include "core/tenpai_analysis.h"
#include "support/environment.h"

namespace mahjong {
namespace {

using support::tiles;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ShantenAnalysis, ThreeForms) {
    // A normal value of 9999 means that no goal lies within the bound. The same hand "123m 456p
    // 78s EE 19p N" gives 9999 under bound 0 and 2 under bound 3, while its other two values stay
    // 5 and 7, so the bound affects the normal form alone. Four of a kind count as one pair: 1111m
    // with five more pairs still lacks a seventh kind and gives 1.
    const struct {
        const char* hand;
        int bound, normal, seven_pairs, thirteen_orphans;
    } cases[] = {
        {"111m 234p 567s EEE NN", -1, -1, 3, 9},       {"123m 456p 789s EEE N", 0, 0, 5, 8},
        {"123m 456p 789s EEE N", -1, 9999, 5, 8},      {"123m 456p 78s EE 19p N", 0, 9999, 5, 7},
        {"123m 456p 78s EE 19p N", 3, 2, 5, 7},        {"11m 50m 99m 22p 77p 33s N", 0, 9999, 0, 9},
        {"1111m 55m 99m 22p 77p 33s", 0, 9999, 1, 10}, {"19m 19p 19s ESWNPFC", 0, 9999, 6, 0},
        {"19m 19p 19s ESWNPFCC", -1, 9999, 5, -1},     {"5p", 0, 0, 12, 13},
    };
    for (const auto& c : cases) {
        const ShantenAnalysis analysis(tiles(c.hand), 0, c.bound);
        EXPECT_EQ(std::tuple(analysis.shantensu, analysis.chitoituShantensu,
                             analysis.kokushiMusouShantensu),
                  std::tuple(c.normal, c.seven_pairs, c.thirteen_orphans))
            << c.hand;
    }
}

TEST(ShantenAnalysis, AMeldRulesOutTheSpecialForms) {
    // The closed tiles hold five pairs, so without the kan both special forms would have ordinary
    // values. 999 marks a form that is ruled out, unlike the 9999 of a search that found no goal.
    const ShantenAnalysis analysis(tiles("11m 99m 11p 99p EE"), 0, 0,
                                   {Furo("ankan", tiles("CCCC"))});
    EXPECT_EQ(analysis.chitoituShantensu, 999);
    EXPECT_EQ(analysis.kokushiMusouShantensu, 999);
}

TEST(ShantenAnalysis, GoalNamesItsBlocksAndWhatToDrawAndDiscard) {
    // The red five in 067s fills the plain 567s of the goal. The vectors balance by kind: the 14
    // tiles of the hand, plus 3p, less C, give the target.
    const ShantenAnalysis analysis(tiles("111m 24p 067s EEE NN C"), 0, 0);
    ASSERT_EQ(analysis.goals.size(), 1u);
    const GOALS& goal = analysis.goals[0];
    EXPECT_EQ(goal.mentsus, (std::vector<Mentu>{{"kotsu", tiles("111m")},
                                                {"kotsu", tiles("EEE")},
                                                {"shuntsu", tiles("234p")},
                                                {"shuntsu", tiles("567s")},
                                                {"toitsu", tiles("NN")}}));
    EXPECT_EQ(goal.targetVector, sample::counts("111m 234p 567s EEE NN"));
    EXPECT_EQ(goal.requiredVector, sample::counts("3p"));
    EXPECT_EQ(goal.surplusVector, sample::counts("C"));
}

TEST(ShantenAnalysis, SlackKeepsGoalsAboveTheBest) {
    // With RELATIVE_BOUND the second argument is slack above the best value: -1 plus 2 puts the
    // upper bound at 1.
    const ShantenAnalysis analysis(tiles("123m 456p 789s EEE NN"), 2,
                                   ShantenAnalysis::RELATIVE_BOUND);
    EXPECT_EQ(analysis.shantensu, -1);
    EXPECT_EQ(analysis.upperBound, 1);
    EXPECT_EQ(std::ranges::max(analysis.goals, {}, &GOALS::shantensu).shantensu, 1);
}

TEST(TenpaiAnalysis, Waits) {
    const std::pair<const char*, const char*> cases[] = {
        {"1112345678999m", "123456789m"},
        {"19m 19p 19s ESWNPFC", "19m 19p 19s ESWNPFC"},
        {"19m 19p 1s EESWNPFC", "9s"},
        {"113355m 7799p 22s N", "N"},
        {"223344m 667788p 9s", "9s"},
        {"1122334455667m", "147m"},
        {"123m 456p 789s EE NN", "EN"},
        {"123m 789s EEE NNN 0p", "5p"},
        {"89m 11p", "7m"},
        // A fifth tile can complete the pair, but no set.
        {"1111m 456p 789s EEE", "1m"},
        {"11223333m 99p EEE", "9p"},
    };
    for (const auto& [hand, expected] : cases) {
        // The waits are compared as plain tiles in order of kind, so the held red five waits for
        // 5p. In the last row a fifth 3m would make 123m 123m 333m, and is not a wait.
        EXPECT_EQ(TenpaiAnalysis(tiles(hand)).waited_pais(), tiles(expected)) << hand;
    }
}

TEST(TenpaiAnalysis, RefusesAHandWithoutWaits) {
    const auto waits_of = [](const char* hand) {
        // The matcher has to make the call itself to catch what it throws, so this returns a
        // function instead of running one.
        return [hand] { TenpaiAnalysis(tiles(hand)).waited_pais(); };
    };
    // This hand has 14 tiles and fails on its size; the next has 13 and gets as far as the search
    // for waits.
    EXPECT_THAT(waits_of("123m 456p 789s EEE NN"),
                ThrowsMessage<std::runtime_error>(StrEq("invalid number of pais")));
    EXPECT_THAT(waits_of("123m 456p 78s EE 19p N"),
                ThrowsMessage<std::runtime_error>(StrEq("not tenpai")));
}

// Joins the kinds that the goals still need. For a ready hand in the normal form that is its set
// of waits.
KindSet kinds_required(const std::vector<GOALS>& goals) {
    KindSet kinds;
    for (const GOALS& goal : goals) {
        for (int id = 0; id < NUM_KINDS; ++id) kinds[id] = kinds[id] || goal.requiredVector[id] > 0;
    }
    return kinds;
}

// With a bound this wide the search runs in full: no quick test guards it and nothing prunes it.
TEST(HandShape, QuickTestsAndPrunedSearchAgreeWithTheFullSearch) {
    sample::RandomHands hands;
    for (int round = support::rounds(10'000); round > 0; --round) {
        const PaiCounts counts = hands.varied();
        const std::vector<Pai> pais = sample::tiles_of(counts);
        SCOPED_TRACE(Pai::paisToStr(pais));
        ShantenAnalysis full(pais, 0, 100);
        ASSERT_EQ(is_complete(counts), full.smallest() == -1);
        ASSERT_EQ(is_ready(counts), full.smallest() <= 0);

        // The bounds must go down, because each round erases goals from the same full result and a
        // later, wider bound could not get them back.
        for (int bound : {1, 0, -1}) {
            std::erase_if(full.goals, [&](const GOALS& goal) { return goal.shantensu > bound; });
            ASSERT_EQ(ShantenAnalysis(pais, 0, bound).goals, full.goals);
            // The goals describe sets and a pair, so a hand that is ready for seven pairs or
            // thirteen orphans has waits they do not name.
            const bool special = full.chitoituShantensu == 0 || full.kokushiMusouShantensu == 0;
            if (bound == 0 && pais.size() % 3 == 1 && !special) {
                ASSERT_EQ(waits(counts), kinds_required(full.goals));
            }
        }
    }
}

}  // namespace
}  // namespace mahjong
