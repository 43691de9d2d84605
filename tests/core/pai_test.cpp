/*
 * Checks how a tile is read from text, written back, ordered and listed. The tests build on the
 * same conversions: strToPais supplies the lists that are sorted or printed, and ids link the text
 * form to the kinds used for counting.
 */
#include "core/pai.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "core/constants.h"
#include "core/util.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

static_assert(std::is_trivially_copyable_v<Pai>);

TEST(Pai, ReadsAndWritesItsText) {
    // The id is type times 9 plus the zero-based number: 9p is 9 + 8 = 17 and C is 27 + 6 = 33. A
    // tile that is no real kind has id -1. "0m" is written as "?" but keeps its digit in messages,
    // and text after a readable tile is ignored.
    const struct {
        const char* text;
        int type, number, id;
        bool red;
        const char *written, *in_messages;
    } cases[] = {
        {"1m", 0, 0, 0, false, "1m", "1m"},    {"9p", 1, 8, 17, false, "9p", "9p"},
        {"5sr", 2, 4, 22, true, "5sr", "5sr"}, {"E", 3, 0, 27, false, "E", "E"},
        {"C", 3, 6, 33, false, "C", "C"},      {"?", 3, 7, -1, false, "?", "?"},
        {"X", 3, -1, -1, false, "?", "?"},     {"0m", 0, -1, -1, false, "?", "0m"},
        {"5pxx", 1, 4, 13, false, "5p", "5p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Pai pai(c.text);
        EXPECT_EQ(std::tuple(pai.type, pai.number, pai.id, pai.red),
                  std::tuple(c.type, c.number, c.id, c.red));
        EXPECT_EQ(pai.toString(), c.written);
        EXPECT_EQ(pai.to_s(), c.in_messages);
    }
    // Each kind must survive the way from id to text and back.
    for (int id = 0; id < NUM_KINDS; ++id) EXPECT_EQ(Pai(Pai::from_id(id).toString()).id, id);
}

TEST(Pai, RejectsABadDigitBeforeABadSuit) {
    // "xz" is wrong in both places and still throws invalid_argument, so the digit is read first.
    // A bad suit throws a plain string, which a handler for std::exception does not catch.
    for (const char* text : {"", "x1", "xz", "-m"}) EXPECT_THROW(Pai{text}, std::invalid_argument);
    for (const char* text : {"1x", "10m", "1t"}) EXPECT_THROW(Pai{text}, const char*);
}

// Both orders put the plain five before the red one. The hidden tile has id -1, below every kind,
// but type 3 with number 7, one past C.
TEST(Pai, HiddenTileSortsFirstByKindAndLastByFace) {
    std::vector<Pai> pais = Pai::strToPais("C 5mr ? 6m 5m");
    std::sort(pais.begin(), pais.end());
    EXPECT_EQ(pais, Pai::strToPais("? 5m 5mr 6m C"));
    std::sort(pais.begin(), pais.end(), Pai::comparer);
    EXPECT_EQ(pais, Pai::strToPais("5m 5mr 6m C ?"));
    EXPECT_NE(Pai("5m"), Pai("5mr"));
    EXPECT_EQ(Pai("?"), HIDDEN_PAI);
}

TEST(Pai, NamedTiles) {
    EXPECT_EQ(Pais::JIHAIS(), Pai::strToPais("E S W N P F C"));
    // These take zero-based numbers, so 9 and -1 are out of range and give the hidden tile.
    EXPECT_EQ(Pais::PIN(4), Pai("5p"));
    EXPECT_TRUE(Pais::MAN(9).is_hidden());
    EXPECT_TRUE(Pais::SOU(-1).is_hidden());
}

TEST(Pai, ListsAsText) {
    EXPECT_THAT(Util::split("  a  bc ", ' '), ElementsAre("a", "bc"));
    EXPECT_THAT(Util::split("", ' '), ElementsAre());
    const std::vector<Pai> pais = Pai::strToPais("1m  E 5pr");
    // paisToStr ends with a space; dump_pais does not, and pads the one-letter tile to two
    // columns.
    EXPECT_EQ(Pai::paisToStr(pais), "1m E 5pr ");
    EXPECT_EQ(Pai::dump_pais(pais), "1m E  5pr");
}

}  // namespace
}  // namespace mahjong
