// Logs that are cut, corrupt or made up.
#include <gmock/gmock.h>
#include <zlib.h>

#include <random>
#include <regex>

#include "arena/arena.h"
#include "base/files.h"
#include "engine/painter.h"
#include "support/environment.h"
#include "table/replay/viewer.h"

namespace {

using namespace support;
using namespace events;

constexpr const char* kHand = ScriptedTable::kHand;

// Seat 0 has drawn "W".
Lines opening() {
    // Three lines, so a line put after them is the fourth.
    return linesOf({startGame(), startKyoku({kHand, kHand, kHand, kHand}), tsumo(0, "W")});
}

std::string joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Goes through a file to get the bytes just as writeLog stores them, ready to be cut, altered or
// strung together.
std::string bytesOf(const Lines& lines) {
    return base::readFile(writeLog(lines));
}

TEST(DamagedLog, AnEventThatCannotBeTakesTheParseErrorExit) {
    const std::string cases[] = {
        R"({"type":"dahai","pai":"W","tsumogiri":true})",
        R"({"type":"dahai","actor":"east"})",
        R"({"type":"dahai","actor":0,"pai":"1x","tsumogiri":true})",
        R"({"type":"replacement","actor":4})",
        dahai(0, "9s").to_json(),
        ankan(0, "E E E E").to_json(),
        call("pon", 1, 0, "E", "E E").to_json(),
        startGame().to_json(),
        with(hora(1, 0, "W"), [](Action& win) { win.scores.reset(); }).to_json(),
        with(hora(1, 0, "W"), [](Action& win) { win.yakus = {{{"reach"}}}; }).to_json(),
        with(ryukyoku(), [](Action& draw) { draw.tenpais->pop_back(); }).to_json(),
        hora(1, 0, "W").to_json() + "\n" + R"({"actor":[]})",
        hora(1, 0, "W").to_json() + "\n" + dahai(0, "W").to_json(),
    };
    Viewer viewer;
    for (const std::string& line : cases) {
        // In the last two cases a valid win and the faulty line are pushed as one string with a
        // line break inside. The log then has five lines while lines.size() is 4, and a single
        // further play must still reach the fault.
        Lines lines = opening();
        lines.push_back(line);
        viewer.open(writeLog(lines));
        // Plays the three sound lines. That the viewer is still there afterwards shows that the
        // exit is due to the added line.
        viewer.play(lines.size() - 1);
        ASSERT_FALSE(viewer.isGone());
        viewer.play(1);
        EXPECT_TRUE(viewer.tookParseErrorExit()) << line;
    }
}

TEST(DamagedLog, AFileThatIsMissingOrCorruptTakesTheParseErrorExitAtOnce) {
    const std::string sound = bytesOf(opening());
    Viewer viewer;
    // Nothing is played here: the exit has to come from opening alone. For TCP it leads to the
    // "network" menu.
    viewer.open("missing.mjson", Protocol::TCP);
    EXPECT_TRUE(viewer.tookParseErrorExit());
    EXPECT_THAT(viewer.menus.opened, testing::ElementsAre("network"));
    // The signature, the data and the checksum.
    for (const std::size_t place : {std::size_t{0}, sound.size() / 2, sound.size() - 6}) {
        std::string bytes = sound;
        // Flipping one bit always changes the byte. A gzip file ends in four bytes of checksum and
        // four of length, so the place six from the end lies in the checksum.
        bytes[place] ^= 1;
        viewer.open(writeBytes(bytes));
        EXPECT_TRUE(viewer.tookParseErrorExit()) << place;
    }
}

TEST(DamagedLog, WhatCanBeReadIsPlayedAndThenTheTableStaysAsItIsWithAWayOut) {
    Lines lines = opening();
    // Three lines that are no game events, put behind start_game. They have to be passed over, not
    // taken for damage.
    lines.insert(lines.begin() + 1, {"no JSON", "", R"({"type":"none"})"});
    const std::string text = joined(lines);
    std::string zlib(text.size(), '\0');
    uLongf size = zlib.size();
    compress(reinterpret_cast<Bytef*>(zlib.data()), &size,
             reinterpret_cast<const Bytef*>(text.data()), text.size());
    // One more event than the text has, without a line break before the cut. Taking off 14 bytes
    // removes the 8 bytes of the gzip trailer and 6 of the compressed data, so the discard is
    // incomplete while the lines before it can still be read.
    const std::string longer = bytesOf({text + dahai(0, "W").to_json()});
    const std::pair<const char*, std::string> cases[] = {
        {"cut within the next line", longer.substr(0, longer.size() - 14)},
        {"plain text", text},
        {"a zlib header", zlib.substr(0, size)},
        {"two gzip files", bytesOf({lines[0]}) + bytesOf({lines.begin() + 1, lines.end()})},
    };
    Viewer viewer;
    // One viewer serves all four cases, and the list of opened menus is expected to hold just the
    // exit of the current one.
    for (const auto& [what, bytes] : cases) {
        viewer.open(writeBytes(bytes));
        viewer.play(lines.size());
        EXPECT_FALSE(viewer.screen.shows("The log ends here")) << what;
        viewer.play(5);
        ASSERT_FALSE(viewer.isGone()) << what;
        // Seat 0 is still the one who has drawn: the end of the log must not clear the table.
        EXPECT_EQ(viewer.state().tsumo_actor, 0) << what;
        EXPECT_TRUE(viewer.screen.shows("The log ends here")) << what;
        viewer.screen.tap("OK");
        EXPECT_THAT(viewer.menus.opened, testing::ElementsAre("local")) << what;
    }
}

TEST(DamagedLog, OutlandishTextsAreStillDrawn) {
    const std::string endless(50'000, 'W');
    Action start = startGame();
    start.names = {endless, "🀄", "", "a\nb"};
    Action win = hora(1, 0, "W");
    // Keeps the yakus that are there and fills up to 10,000 with the given pair; then the first is
    // replaced by two endless texts. So both the length of a text and the number of rows are
    // extreme.
    win.yakus->resize(10'000, {"dora", "1"});
    win.yakus->front() = {endless, endless};
    Viewer viewer;
    viewer.open(writeLog(linesOf({start, startKyoku({}), win, of("end_kyoku").build(),
                                  of("end_game").scores(*win.scores).build()})));
    // The three taps read the start, the deal and the win, whose result then has to be drawn as
    // well as opened.
    viewer.tap(3);
    viewer.screen.step(1);
    ASSERT_TRUE(viewer.screen.running<EndKyoukuScene>());
    viewer.screen.capture();
    viewer.settle();
    viewer.tap();
    viewer.screen.capture();
    EXPECT_EQ(viewer.state().stage, table::Stage::GameOver);
}

// Damages a log in one random way at a time. All choices come from one generator, so the same seed
// and the same order of calls give the same damage.
class Vandal {
public:
    explicit Vandal(unsigned seed) : random_(seed) {}

    // Takes the lines by value, since the caller damages the same log again and again. Values 6
    // and 7 both fall to the default, so a replaced field value is twice as likely as each other
    // kind.
    std::string damage(Lines lines) {
        switch (below(8)) {
            case 0: {
                const std::string bytes = bytesOf(lines);
                // The length is at most one less than the full size, so something is always
                // missing, and it may be 0, an empty file.
                return bytes.substr(0, below(bytes.size()));
            }
            case 1:
                return flipped(bytesOf(lines));
            case 2: {
                std::string& line = pick(lines);
                // Alters the text before it is compressed, so the checksum fits and the fault gets
                // as far as the parsing of the line. Case 1 alters the compressed bytes instead.
                line = flipped(line);
                break;
            }
            case 3:
                std::swap(pick(lines), pick(lines));
                break;
            case 4:
                // Either repeats some line in place of another or leaves an empty line.
                pick(lines) = below(2) ? pick(lines) : "";
                break;
            case 5:
                replaceOne(pick(lines), name_, "\"unknown");  // which drops the field
                break;
            default:
                replaceOne(pick(lines), value_, kValues[below(kValues.size())]);
        }
        return bytesOf(lines);
    }

private:
    static constexpr std::array kValues = {
        "0",           "1",         "3",          "4",        "-1",      "2147483647",
        "-2147483648", "1e99",      "true",       "null",     "[]",      "{}",
        R"("")",       R"("?")",    R"("5mr")",   R"("0m")",  R"("9z")", R"("C")",
        R"("1sr")",    R"("hora")", R"("kakan")", R"("pon")", "[[],[]]", "\"\xff\xc0\"",
        R"("\u0000")", R"("E","E")"};

    // The limit must not be 0, as the remainder would be undefined; callers pass sizes of things
    // that are not empty.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    // The rare events are at the two ends of a hand.
    std::string& pick(Lines& lines) {
        if (below(2)) return lines[below(lines.size())];
        // Takes one of the last three or first two lines: with 20 lines the index runs over 17,
        // 18, 19, 0 and 1. A log needs at least three lines, or the unsigned subtraction would
        // wrap round.
        return lines[(lines.size() - 3 + below(5)) % lines.size()];
    }

    std::string flipped(std::string bytes) {
        bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
        return bytes;
    }

    void replaceOne(std::string& line, const std::regex& what, const char* with) {
        // The matches point into the line, so the replacement that changes it comes last and
        // happens once. The line must have at least one match, which each event has through its
        // "type".
        const std::vector<std::smatch> found(std::sregex_iterator(line.begin(), line.end(), what),
                                             {});
        const std::smatch& match = found[below(found.size())];
        line.replace(match.position(1), match.length(1), with);
    }

    const std::regex name_{R"re(("\w+)":)re"};
    // Group 1 is a value without the sign before it. In {"type":"tsumo","actor":0} it finds
    // "tsumo" and 0 but not "actor", since a string followed by a colon is a name. Of nested lists
    // only the innermost match.
    const std::regex value_{R"([:,\[]("[^"]*"(?!:)|-?\d+|true|false|\[[^\[\]]*\]))"};
    std::mt19937 random_;
};

// Single hands, so that the damage is soon reached.
std::vector<Lines> soundLogs(int count) {
    const arena::SeatKinds kinds = arena::standard_seat_kinds();
    // Sized before any game is played: the callbacks hold references to the elements, which would
    // dangle if the vector grew.
    std::vector<Lines> logs(count);
    arena::Options options;
    options.seats = {"siskin", "random", "siskin", "random"};
    options.game_type = mahjong::ONE_HAND;
    options.prepare = [&](mahjong::Game& game, int index) {
        game.on_actionf(
            [&log = logs[index]](const Action& event) { log.push_back(event.to_json()); });
    };
    for (int index = 0; index < count; ++index) arena::play_game(options, kinds, index);
    return logs;
}

void paint(Viewer& viewer) {
    engine::Painter painter(0.25f);
    viewer.screen.stage().paint(painter);
}

TEST(DamagedLog, RandomDamageEndsInTheParseErrorExitOrPlaysOn) {
    const int count = support::rounds(100);
    // For 100 rounds this makes 5 logs, each damaged 20 times. The added 1 keeps the list from
    // being empty, on which the remainder in the loop depends.
    const std::vector<Lines> logs = soundLogs(count / 25 + 1);
    Vandal vandal(support::seed());
    Viewer viewer;
    int abandoned = 0;
    for (int index = 0; index < count; ++index) {
        const Lines& lines = logs[index % logs.size()];
        viewer.open(writeBytes(vandal.damage(lines)));
        // One tap more than there are lines, to get past the end of a log that plays through.
        for (std::size_t step = 0; step <= lines.size() && !viewer.isGone(); ++step) {
            viewer.tap();
            // The tap may have closed the replay, so isGone is asked before the scene is used.
            if (viewer.isGone() || !viewer.scene().busy()) continue;
            viewer.screen.step(1);
            if (viewer.screen.running<EndKyoukuScene>()) paint(viewer);
            viewer.settle();
        }
        paint(viewer);
        ASSERT_EQ(viewer.isGone(), viewer.tookParseErrorExit()) << index;
        abandoned += viewer.isGone();
    }
    RecordProperty("abandoned", abandoned);
    // Of 100 logs more than 25 and fewer than 100 have to be abandoned; otherwise the damage would
    // be too mild or too coarse to test both outcomes.
    EXPECT_GT(abandoned, count / 4);
    EXPECT_LT(abandoned, count);
}

}  // namespace
