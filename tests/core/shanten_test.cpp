/*
 * Compares the table-driven distance to a complete hand, and the scorer's own, with a slow search
 * that follows the definition. Random hands go through all three. The other tests fix the choice
 * of forms by mask, hands with more than four of a kind, the layout of the table file and what
 * remains when that file is absent.
 */
#include "core/shanten.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/files.h"
#include "core/sample_hands.h"
#include "support/environment.h"
#include "support/trace_capture.h"

namespace mahjong {
namespace {

using sample::counts;

// The definition, with no notion of partial sets: over all complete hands, the fewest tiles that
// this hand lacks, less one.
class PlainSearch {
public:
    // Tries 0 draws, then 1, and so on; the first number that succeeds is the least, and the
    // result is one less. A complete hand therefore stops at once with -1.
    PlainSearch(const PaiCounts& hand, int sets) : left_(hand) {
        while (!can_complete(sets, 0, shanten_ + 1)) ++shanten_;
    }
    int shanten() const { return shanten_; }

private:
    // Shapes 0-33 are the triplets, 34-67 the runs that start at each kind.
    bool can_complete(int sets, int first_shape, int draws) {
        if (draws < 0) return false;
        // What is left must supply the pair: one remaining tile and one draw are enough, and two
        // draws need no tile at all.
        if (sets == 0) return std::ranges::max(left_) + draws >= 2;
        // Starting from the last shape used lets a set repeat but skips the same sets in another
        // order.
        for (int shape = first_shape; shape < 2 * NUM_KINDS; ++shape) {
            const int low = shape % NUM_KINDS;
            const int step = shape / NUM_KINDS;
            if (step == 1 && (low >= FIRST_HONOR_ID || low % 9 > 6)) continue;
            int lacking = 0;
            // Counts may go below zero, so a tile that is needed again is counted as lacking
            // again. A triplet of a kind held once finds 1, 0 and -1, and lacks two.
            for (int i = 0; i < 3; ++i) lacking += left_[low + i * step]-- <= 0;
            // A set that uses no held tile can be skipped without loss: the other sets and the
            // pair then leave at least two tiles over, and a triplet of one of those lacks only
            // two.
            const bool found = lacking < 3 && can_complete(sets - 1, shape, draws - lacking);
            // The tiles go back before the result is looked at, so a success also leaves the
            // counts as they were.
            for (int i = 0; i < 3; ++i) ++left_[low + i * step];
            if (found) return true;
        }
        return false;
    }

    PaiCounts left_;
    int shanten_ = -1;
};

int scorers_shanten(const PaiCounts& hand, int sets) {
    HandScore score;
    for (int id = 0; id < NUM_KINDS; ++id) score.tehai[code::of_kind(id)] = hand[id];
    // The scorer expects four sets, so those a smaller hand lacks are entered as called.
    std::fill_n(score.fuuro.begin(), 4 - sets, MeldRow{MeldKind::Pon, code::EAST});
    score.Tehai_Normalize();
    score.NormalSyanten();
    return score.normal_syanten;
}

TEST(Shanten, TableAndScorerAgreeWithAPlainSearch) {
    sample::RandomHands hands;
    for (int round = support::rounds(10'000); round > 0; --round) {
        const PaiCounts hand = hands.varied();
        const std::vector<Pai> pais = sample::tiles_of(hand);
        // Dividing drops the remainder, so 13 and 14 tiles both give four sets.
        const int sets = static_cast<int>(pais.size() / 3);
        const int expected = PlainSearch(hand, sets).shanten();
        ASSERT_EQ(Shanten::Instance().normal(hand, sets), expected) << Pai::paisToStr(pais);
        ASSERT_EQ(scorers_shanten(hand, sets), expected) << Pai::paisToStr(pais);
    }
}

TEST(Shanten, TakesTheBestOfTheFormsInTheMask) {
    // An empty mask asks for no form and leaves 32. Joined forms give the smaller value: 3 for
    // sets and 0 for seven pairs make 0.
    const struct {
        const char* hand;
        int mask, expected;
    } cases[] = {
        {"1155m 2277p 3399s N", 0, 32},
        {"1155m 2277p 3399s N", Shanten::NORMAL, 3},
        {"1155m 2277p 3399s N", Shanten::NORMAL_CHITOITSU, 0},
        {"1155m 2277p 3399s N", Shanten::KOKUSHI, 9},
        {"19m 19p 1s EESWNPFC", Shanten::ALL_FORMS, 0},
        {"19m 19p 1s EESWNPFC", Shanten::NORMAL_CHITOITSU, 5},
        {"", Shanten::NORMAL, 8},
        {"", Shanten::CHITOITSU_KOKUSHI, 13},
    };
    for (const auto& [hand, mask, expected] : cases) {
        EXPECT_EQ(Shanten::Instance().all(counts(hand), 4, mask), expected) << hand << mask;
    }
    EXPECT_EQ(Shanten::Instance().pick_menta(counts("EEEE 12m 99s"), 4), 4);
}

TEST(Shanten, AFifthTileIsNotMistakenForAnotherKind) {
    const Shanten& shanten = Shanten::Instance();
    // As a base-5 digit, five 1m would carry over and read as the 2m that completes 234m.
    EXPECT_EQ(shanten.normal(counts("11111m 34m"), 2), shanten.normal(counts("1111m 34m"), 2));
    EXPECT_EQ(shanten.normal(counts("99999999s"), 2), shanten.normal(counts("9999s"), 2));
}

// The key is a base-5 number with the count of the lowest tile as its first digit: 123 is 1 + 5 +
// 25 = 31 and 233 is 5 + 2 * 25 = 55. Each key takes two bytes, hence the doubled offset.
TEST(Shanten, FileHoldsSixteenBitsForEachKey) {
    const std::string table = base::readFile("data");
    ASSERT_EQ(table.size(), 4'000'000u);
    EXPECT_EQ(table.substr(2 * 55, 2), "\x10\x10");  // 233: one partial set
    EXPECT_EQ(table.substr(2 * 31, 2), "\x01\x01");  // 123: one set
}

TEST(Shanten, WithoutItsTableCountsOnlyHonours) {
    // The capture must exist before the object, whose constructor writes the message and does not
    // let the exception out.
    const support::TraceCapture trace;
    const Shanten shanten("no such file");
    EXPECT_EQ(trace.text(), "Exception\n");
    // The suited sets go unseen. From 8, EEE takes off 2 and NN 1, which leaves 5.
    EXPECT_EQ(shanten.normal(counts("123m 456p 789s EEE NN"), 4), 5);
}

}  // namespace
}  // namespace mahjong
