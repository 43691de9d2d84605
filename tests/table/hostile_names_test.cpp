// Seat names that a host sends may hold line breaks, controls and invisible characters: a guest's
// screens still draw each name on one line, inside its box.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "net/wire.h"
#include "support/environment.h"
#include "table/drawn_names.h"
#include "table/results/end_game_score_layer.h"
#include "table/results/end_kyouku_scene.h"
#include "table/scripted_table.h"
#include "table/tls_host.h"

namespace {

using namespace events;
using support::DrawnNames;
using support::ScriptedTable;

// A guest at a table whose host is the test.
class Guest {
public:
    explicit Guest(std::vector<std::string> names) : names_(std::move(names)) {
        support::setUpDatabase({.auto_hora = 0});
        scene_ = screen.show(
            KyokuScene::createScene(Mode::Join, Protocol::TCP, menus, {.port = host_.port()}));
        scene_.lock()->joinHost(net::kThisDevice);
    }

    // Each frame of animation starts when its event arrives, whenever that is, so a screen is
    // looked at a fixed time after it opened.
    void play(const std::vector<Action>& events, const std::function<bool()>& opened) {
        for (const Action& event : events) host_.send(event);
        EXPECT_TRUE(screen.stepUntil(opened));
        screen.advance(0.5f);
    }

    DrawnNames drawn() { return support::drawnNames(screen, names_); }
    support::TlsHost& host() { return host_; }
    bool isDealt() const { return !scene_.lock()->ownSeat().hand().empty(); }

    support::RecordingMenus menus;
    support::ScreenDriver screen;

private:
    support::TlsHost host_;
    std::vector<std::string> names_;
    std::weak_ptr<KyokuScene> scene_;
};

struct Screens {
    DrawnNames plates;
    DrawnNames win;
    DrawnNames ranking;
};

Screens playAGame(const std::vector<std::string>& names, const char* shots) {
    Guest guest(names);
    Screens screens;
    const auto look = [&](DrawnNames& drawn, const char* what) {
        drawn = guest.drawn();
        if (const auto folder = support::screenshotFolder()) {
            guest.screen.screenshot(*folder / fmt::format("names-{}-{}.png", shots, what));
        }
    };
    guest.play({ScriptedTable::hello(), of("start_game").id(0).names(names).build(),
                startKyoku({ScriptedTable::kHand})},
               [&] { return guest.isDealt(); });
    look(screens.plates, "plates");
    guest.play({hora(1, 0, "5s")},
               [&] { return guest.screen.running<EndKyoukuScene>() != nullptr; });
    look(screens.win, "win");
    guest.screen.tap("OK");
    guest.play(
        {of("end_kyoku").build(), of("end_game").scores({24000, 26000, 30000, 20000}).build()},
        [&] { return guest.screen.find<EndGameScoreLayer>() != nullptr; });
    look(screens.ranking, "ranking");
    return screens;
}

TEST(HostileNames, StayOnOneLineInsideTheirBoxesOnThePlatesTheWinAndTheRanking) {
    const Screens hostile = playAGame(support::kHostileNames, "hostile");
    const Screens plain = playAGame(support::plainNames(), "plain");
    for (const auto& [what, shown, expected] :
         {std::tuple{"plates", &hostile.plates, &plain.plates},
          {"win", &hostile.win, &plain.win},
          {"ranking", &hostile.ranking, &plain.ranking}}) {
        SCOPED_TRACE(what);
        EXPECT_GE(expected->boxes.size(), support::kHostileNames.size());
        EXPECT_EQ(support::differencesOutsideNames(*shown, *expected), 0);
    }
}

// Raw control bytes make a message no JSON. The guest leaves the game as at any event it can't
// read, and its line on standard error says what is wrong with the message.
TEST(HostileHost, WhoseMessageIsNoJsonIsLeftWithTheParsersReason) {
    Guest guest({"Aiko", "SUO1", "SUO2", "SUO3"});
    guest.play({ScriptedTable::hello(), startGame(), startKyoku({ScriptedTable::kHand})},
               [&] { return guest.isDealt(); });
    testing::internal::CaptureStderr();
    guest.host().sendText("{\"type\":\"tsumo\",\"actor\":0,\"pai\":\"1m\x01\x1b[2J\"}", true);
    EXPECT_TRUE(guest.screen.stepUntil([&] { return guest.screen.shows("Parse error"); }));
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_THAT(error, testing::HasSubstr("not valid JSON: Invalid escape character in string. "
                                          "(offset 35)"));
    EXPECT_THAT(error, testing::Not(testing::HasSubstr("lacks")));
    EXPECT_THAT(guest.menus.opened, testing::ElementsAre("network"));
}

}  // namespace
