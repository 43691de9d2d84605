// The settings screen and its chooser, worked by taps and checked in the database.
#include "engine/slider.h"
#include "menus/menu_fixture.h"
#include "menus/navigation.h"
#include "menus/settings_modal_layer.h"
#include "menus/settings_scene.h"
#include "support/scripted_ads.h"
#include "support/scripted_wall.h"
#include "table/kyoku_scene.h"

namespace {

using support::Texts;
using testing::ElementsAre;

// Opening builds a new scene each time, so what it shows has to come from the database and not
// from an earlier scene.
class SettingsScreen : public support::MenuTest {
protected:
    void open(Protocol protocol) { driver.show(SettingsScene::createScene(protocol)); }

    // "x" for each checked box of the chooser and "-" for each other, from the top.
    std::string chooserBoxes() const {
        std::string boxes;
        for (const auto& box : driver.findAll<engine::CheckBox>()) {
            // The settings behind the chooser have check boxes too, so only those within the
            // chooser count. It must be open when this is called.
            if (box->isWithin(*driver.find<SettingsModalLayer>())) boxes += "-x"[box->isChecked()];
        }
        return boxes;
    }

    void slideTo(int percent) {
        const engine::Rect track = driver.find<engine::Slider>()->screenBox();
        // The drag starts at the middle of the track wherever the value stands, and ends at the
        // wanted share of its width: on a track 200 wide, 25 percent is 50 from the left edge.
        driver.drag(track.center(), track.origin + track.size.at(percent / 100.0f, 0.5f));
    }

    std::string rowKeys() {
        std::string keys;
        // The first text of a row is its key; `at` throws if a row shows no text at all.
        for (const Texts& row : readList()) keys += row.at(0) + ",";
        return keys;
    }
};

// The order matters as well as the keys. Training Mode appears only for the local game and
// Time-out only for the network game.
TEST_F(SettingsScreen, EachKindOfGameListsItsOwnSettings) {
    const std::string shared = "Game Type,Game Speed,Red Fives,Naki Ari,Auto Win,Write Replays,";
    open(Protocol::UDS);
    EXPECT_EQ(rowKeys(), shared + "Training Mode,AI,Ad Type,Volume,");
    open(Protocol::TCP);
    EXPECT_EQ(rowKeys(), shared + "AI,Ad Type,Time-out,Volume,");
}

TEST_F(SettingsScreen, ASwitchChangesItsOwnColumnAndIsShownSoTheNextTime) {
    const std::pair<std::string, int Settings::*> switches[] = {
        {"Red Fives", &Settings::aka_ari},
        {"Naki Ari", &Settings::naki_ari},
        {"Auto Win", &Settings::auto_hora},
        {"Write Replays", &Settings::write_replays},
        {"Training Mode", &Settings::training_mode}};
    for (const auto& [key, column] : switches) {
        Settings toggled;
        // Flips the column between 0 and 1 from its default, for instance Red Fives from 1 to 0
        // and Training Mode from 0 to 1. The whole struct is compared below, so a switch that
        // touched a neighbouring column would fail too.
        toggled.*column ^= 1;
        // The first round expects the flipped value and the second, on a screen built anew, the
        // default again. A screen that forgot the stored value would store the flipped one twice.
        for (const Settings& expected : {toggled, Settings{}}) {
            open(Protocol::UDS);
            tapRow(key);
            EXPECT_EQ(database.settings(false), expected) << key;
            EXPECT_EQ(database.settings(true), Settings{}) << key;
        }
    }
}

TEST_F(SettingsScreen, ARowAnswersOnItsTextAndItsBoxOnly) {
    // 2 is neither on nor off. It shows as an unchecked box and stays in the database until the
    // box is tapped, which stores 1. So an unchanged 2 proves that the taps on the rows did
    // nothing.
    database.updateRSettingsData({.aka_ari = 2});
    open(Protocol::TCP);
    driver.tap(*list().row(0));
    driver.tap(*list().row(2));
    EXPECT_FALSE(driver.find<SettingsModalLayer>());
    EXPECT_EQ(database.settings(true).aka_ari, 2);

    const auto box = list().row(2)->childByTag<engine::CheckBox>(look::kRowCheckBoxTag);
    EXPECT_FALSE(box->isChecked());
    driver.tap(*box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(database.settings(true).aka_ari, 1);
}

TEST_F(SettingsScreen, AChoiceIsStoredByOkAndShownTheNextTime) {
    // The place of a box is not the code that is stored: Hanchan is the first box and has code 2,
    // Fast is also first and has code 0.
    const struct {
        std::string row, option, boxes;
        int Settings::*column;
        int code;
    } choices[] = {
        {"Game Type", "Hanchan", "x-", &Settings::game_type, 2},
        {"Game Type", "Tonpussen", "-x", &Settings::game_type, 1},
        {"Game Speed", "Fast", "x--", &Settings::game_speed, 0},
        {"Game Speed", "Slow", "--x", &Settings::game_speed, 2},
        {"Game Speed", "Normal", "-x-", &Settings::game_speed, 1},
        {"Ad Type", "Interstitial Advertising", "-x", &Settings::admob_type, 0},
        {"Ad Type", "Mostly Banner Advertising", "x-", &Settings::admob_type, 1},
        {"AI", "SI1, SI2, SI3", "-x", &Settings::ai_level, 0},
        {"AI", "SUO1, SUO2, SUO3", "x-", &Settings::ai_level, 1},
    };
    Settings expected;
    for (const auto& [row, option, boxes, column, code] : choices) {
        SCOPED_TRACE(option);
        open(Protocol::TCP);
        tapRow(row);
        // "Tonpussen" lies right over "Red Fives", which must not hear the tap.
        driver.tap(option);
        EXPECT_EQ(chooserBoxes(), boxes);
        // `expected` still holds the state before this choice: a tap on an option alone stores
        // nothing.
        EXPECT_EQ(database.settings(true), expected);

        driver.tap("OK");
        // `expected` is carried from one choice to the next, so a choice that disturbed a column
        // set earlier would be noticed.
        expected.*column = code;
        EXPECT_EQ(database.settings(true), expected);
        tapRow(row);
        // The chooser is opened a second time in the same scene, which must not show the value it
        // was built with.
        EXPECT_EQ(chooserBoxes(), boxes);
    }
    EXPECT_EQ(database.settings(false), Settings{});
}

TEST_F(SettingsScreen, AChoiceLeftOpenKeepsTheSpeedButTheGameTypeGetsOne) {
    // 0 is no game type that the chooser offers, so none of its boxes is checked later on.
    database.updateSettingsData({.game_type = 0, .game_speed = 2});
    open(Protocol::UDS);
    tapRow("Game Speed");
    driver.tap("Fast");
    // The second tap on the same option takes the choice back, so OK finds nothing chosen and the
    // speed stays 2.
    driver.tap("Fast");
    EXPECT_EQ(chooserBoxes(), "---");
    driver.tap("OK");

    tapRow("Game Type");
    EXPECT_EQ(chooserBoxes(), "--");
    // OK without a choice stores 1 as the game type, in place of the 0 that was there.
    driver.tap("OK");

    tapRow("AI");
    driver.tap("Strong AI:");
    // The local game's AI page has no boxes at all, and a tap on its text and OK change nothing.
    EXPECT_EQ(chooserBoxes(), "");
    driver.tap("OK");
    EXPECT_EQ(database.settings(false), (Settings{.game_type = 1, .game_speed = 2}));
}

TEST_F(SettingsScreen, TheSlidersShowSecondsAndVolume) {
    open(Protocol::TCP);
    tapRow("Time-out");
    EXPECT_TRUE(driver.shows("15"));
    slideTo(70);
    EXPECT_TRUE(driver.shows("60"));
    driver.tap("OK");

    tapRow("Volume");
    EXPECT_TRUE(driver.shows("100"));
    slideTo(25);
    EXPECT_TRUE(driver.shows("25"));
    driver.tap("OK");
    // The database keeps the slider's place, 70, and not the 60 seconds shown for it. The volume
    // is no part of these settings and is read on its own below.
    EXPECT_EQ(database.settings(true), Settings{.time_percent = 70});

    // The volume is one for both kinds of game, and no other change resets it.
    open(Protocol::UDS);
    tapRow("Red Fives");
    EXPECT_EQ(database.soundVolume(), 25);
}

// The turn time and the computer's strength belong to the network game, which two real programs
// play in their own test.
class SettingsAtTheTable : public SettingsScreen {
protected:
    // The own player must be stored before a table opens, under the name that the scripted deal
    // seats.
    SettingsAtTheTable() { database.insertPlayersData("Aki", PlayerKind::Self, 1500, 0, false); }

    // A row without an option is a switch, which is done with one tap; the others open a chooser
    // that stores on OK. The settings screen is left open afterwards.
    void change(const std::string& row, const std::string& option = "") {
        open(Protocol::UDS);
        tapRow(row);
        if (option.empty()) return;
        driver.tap(option);
        driver.tap("OK");
    }

    // Aki sits after the dealer. Returns once the table waits for Aki, or has gone on without.
    void playFirstTurn(const support::WallScript& wall) {
        driver.show(std::make_shared<engine::Scene>());  // there is one local game at a time
        // Drops the sounds of earlier deals, so that the last one heard belongs to this one.
        driver.sounds().clear();
        const auto deal = [&](mahjong::ServerSettings& settings) {
            // Copied before the deal is replaced, so `served` shows what the table itself passed
            // to the server.
            served = settings;
            settings.dealing = support::scripted_dealing({wall}, {"SUO1", "Aki"});
        };
        const auto table = driver.show(KyokuScene::createScene(
            Mode::Host, Protocol::UDS, tableMenus(), {.adjustServer = deal}));
        // Either Aki's seat has something to decide, or the table scene has been left because the
        // hand ended without a decision. The step after it lets the buttons appear.
        ASSERT_TRUE(driver.stepUntil([&] {
            return table->ownSeat().phase() != table::Phase::Waiting ||
                   !driver.running<KyokuScene>();
        }));
        driver.step();
    }

    // The dealer holds nothing but characters: whichever goes, Aki can call it in the first wall,
    // and in the second has no use for it and draws a winning tile.
    const support::WallScript callable{{"111444777999m 2m", "2345678m 159p 159s"}, "8m N"};
    // Aki's 123456789p and 1123s lack one tile: with 11 as the pair, 23 waits for 1s or 4s. The
    // dealer draws 8m and Aki then 4s, which completes the hand.
    const support::WallScript winnable{
        {"111444777999m 2m", "123456789p 1123s", "258p 258s EESSWNP", "369p 369s WNPFFCC"},
        "8m 4s"};
    support::ScriptedAds ads;
    mahjong::ServerSettings served;
};

// The same two deals are played before and after the settings are changed, so each difference
// comes from a setting. At first the chi is offered and the win is taken by itself, which ends the
// table scene. Afterwards no call is offered and the table waits with the Tsumo button.
TEST_F(SettingsAtTheTable, EachChangesWhatItSays) {
    const auto rules = [this] {
        return std::array{served.game_type, served.game_speed, served.aka_ari, served.write_replays,
                          served.training_mode};
    };
    playFirstTurn(callable);
    EXPECT_THAT(rules(), ElementsAre(1, 1, 1, 1, 0));
    EXPECT_TRUE(driver.shows("Chi"));
    EXPECT_TRUE(ads.bannerShowing);
    EXPECT_EQ(driver.sounds().back().gain, 1);
    playFirstTurn(winnable);
    EXPECT_FALSE(driver.running<KyokuScene>());

    change("Game Type", "Hanchan");
    change("Game Speed", "Fast");
    change("Ad Type", "Interstitial Advertising");
    for (const auto* row :
         {"Red Fives", "Naki Ari", "Auto Win", "Write Replays", "Training Mode"}) {
        change(row);
    }
    // The last change has left the settings open, so the row can be tapped without opening them
    // again.
    tapRow("Volume");
    slideTo(25);
    driver.tap("OK");

    playFirstTurn(callable);
    // Each of the five values differs from the first round, so a setting that did not reach the
    // server cannot pass unnoticed.
    EXPECT_THAT(rules(), ElementsAre(2, 0, 0, 0, 1));
    EXPECT_FALSE(driver.shows("Chi"));
    EXPECT_FALSE(ads.bannerShowing);
    EXPECT_EQ(driver.sounds().back().gain, 0.275f);
    playFirstTurn(winnable);
    EXPECT_TRUE(driver.running<KyokuScene>() && driver.shows("Tsumo"));
}

}  // namespace
