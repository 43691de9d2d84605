// What a game leaves behind: its log and its trace.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "game/game_log.h"
#include "hands.h"
#include "support/scripted_seat.h"
#include "support/trace_capture.h"

namespace {

using namespace mahjong;
using namespace support;
using testing::HasSubstr;

// Gives the events in the form the log reader returns, so that both can be compared as whole
// vectors.
std::vector<std::string> as_lines(const std::vector<Action>& events) {
    std::vector<std::string> lines;
    for (const Action& event : events) lines.push_back(event.to_json());
    return lines;
}

TEST(GameLog, HoldsEveryEventEvenOfAGameThatFails) {
    for (const bool fails : {false, true}) {
        // The question mark makes seat 2 discard a tile it cannot name from its hand, which the
        // referee refuses. The game then throws after several events are already logged.
        ScriptedGame table({{}, {}}, {"", "", fails ? "?" : ""});
        table.game->zlog = std::make_shared<GameLogWriter>("game.mjson");
        table.game->zon_responsesf(Game::zwrite_action);
        if (fails) {
            EXPECT_THROW(table.game->play(), std::runtime_error);
        } else {
            table.game->play();
        }
        // Releasing the game lets go of the log writer it holds, so the file is finished before it
        // is read. The recorded events belong to the table and outlive the game.
        table.game.reset();
        EXPECT_EQ(read_game_log("game.mjson"), as_lines(table.events));
        // A gzip stream begins with the byte 0x1f, whereas a plain log would begin with a brace.
        EXPECT_EQ(std::ifstream("game.mjson").get(), 0x1f) << "not gzip";
    }
}

TEST(GameLog, ThePlainVariantFlushesEachLine) {
    std::ofstream file("plain.json");
    Game::write_action(Action::Builder().type("end_kyoku").build(), file);
    // The stream is still open here, so the line can be found in the file only if write_action
    // flushed it.
    EXPECT_EQ(base::readFile(std::filesystem::absolute("plain.json")),
              "{\"type\":\"end_kyoku\"}\n");
}

TEST(GameLog, ReportsWhatItCannotWriteOrRead) {
    EXPECT_THROW(GameLogWriter("no/such/folder.mjson"), std::runtime_error);
    EXPECT_THROW(read_game_log("missing.mjson"), std::runtime_error);

    // On Linux this device opens normally and fails writes for lack of space. Output may wait in a
    // buffer, so the failure is looked for in the result of close().
    GameLogWriter full("/dev/full");
    full << "{}\n";
    EXPECT_FALSE(full.close());

    GameLogWriter log("cut.mjson");
    log << "{}\n";
    EXPECT_TRUE(log.close());
    // A gzip file ends with a four byte checksum and a four byte length. Cutting four bytes leaves
    // the data whole but the trailer short, and the reader must still refuse it.
    std::filesystem::resize_file("cut.mjson", std::filesystem::file_size("cut.mjson") - 4);
    EXPECT_THROW(read_game_log("cut.mjson"), std::runtime_error);
}

TEST(Trace, ShowsEachEventWithTheBoard) {
    const TraceCapture trace;
    // Seat 0 discards its drawn E, seat 1 calls it and discards C, and seat 2 draws P and declares
    // riichi. Two of the 70 draws are gone, hence pipai 68, and seat 0's pond is empty because its
    // E went into the meld.
    ScriptedGame table({{{STRAIGHT_M, "1470m 258p 369s EEC", STRAIGHT_P, SIMPLES}, "E P", "N"}},
                       {"", "pon C", "reach"});
    table.game->on_actionf([&](const Action& event) { table.game->dump_action(event); });
    table.game->play();

    const std::string rule = std::string(80, '-') + "\n";
    // No hand has been dealt at the first event, so an empty line stands where the board would be.
    EXPECT_THAT(trace.text(), testing::StartsWith(table.events[0].to_json() + "\n\n" + rule));
    EXPECT_THAT(trace.text(), HasSubstr(table.events_of("reach_accepted").at(0).to_json() +
                                        "\n"
                                        "E-1 kyoku 0 honba  pipai: 68  dora_marker: N   \n"
                                        " {0} tehai: 1m 2m 3m 4m 5m 6m 7m 8m 9m 1p 1p 2s 3s  \n"
                                        "     ho:    \n"
                                        " [1] tehai: 1m 4m 5mr7m 2p 5p 8p 3s 6s 9s  [E0/E E ]\n"
                                        "     ho:    C  \n"
                                        "*[2] tehai: 1p 2p 3p 4p 5p 6p 7p 8p 9p 2s 3s 9s 9s  \n"
                                        "     ho:    =P  \n"
                                        " [3] tehai: 2m 3m 4m 2p 3p 4p 8p 8p 2s 3s 6s 7s 8s  \n"
                                        "     ho:    \n" +
                                        rule));
    EXPECT_THAT(trace.text(), HasSubstr("server <- player 3\t{\"type\":\"none\"}\n"));
}

TEST(Trace, MarksTheSeatThatFindsTheWallEmpty) {
    ScriptedGame table({WallScript{}}, {});
    table.game->play();
    // Seat 1 had the last of the 70 draws.
    EXPECT_THAT(table.game->render_board(), HasSubstr("*[2] tehai"));
}

}  // namespace
