// The ways through the menus, and the name dialog.
#include <fmt/core.h>

#include "base/catalogue.h"
#include "base/files.h"
#include "engine/edit_box.h"
#include "menus/choose_type_game_scene.h"
#include "menus/game_menu_scene.h"
#include "menus/game_role_scene.h"
#include "menus/menu_fixture.h"
#include "menus/select_player.h"
#include "menus/settings_scene.h"
#include "menus/statistic_scene.h"
#include "support/environment.h"
#include "table/kyoku_scene.h"
#include "table/replay/select_replay.h"

namespace {

using Key = engine::TextEvent::Kind;
using testing::ElementsAre;

// The tests drive the menus by the texts on their buttons and then look at the running scene and
// at the database. Local and network games each have an own player, chosen by the bool passed to
// the database, so a test must ask for the kind whose menu it opened.
class GameMenus : public support::MenuTest {
protected:
    // Expects the type chooser on screen and leaves it there again, which lets the visits follow
    // one another. Both menus offer the same buttons, so the scene's type is what shows that a
    // screen led back to the right one. A failed ASSERT leaves this helper only, not the test that
    // called it.
    template <class Menu>
    void visitEachScreenOf(std::string_view entry) {
        driver.tap(entry);
        driver.tap("Settings");
        EXPECT_TRUE(driver.running<SettingsScene>());
        driver.tap("OK");
        ASSERT_TRUE(driver.running<Menu>());
        driver.tap("Statistics");
        EXPECT_TRUE(driver.running<SelectPlayer>());
        tapBackButton();
        ASSERT_TRUE(driver.running<Menu>());
        driver.tap("Load Log");
        EXPECT_TRUE(driver.running<SelectReplay>());
        driver.tap("OK");
        ASSERT_TRUE(driver.running<Menu>());
        tapBackButton();
    }

    // Works only while the kind of game has no own name it can use. With one stored, Start Game
    // goes straight on and there is no edit box to find.
    void openNameDialog(std::shared_ptr<engine::Scene> menu) {
        driver.show(std::move(menu));
        driver.tap("Start Game");
        ASSERT_TRUE(driver.find<engine::EditBox>());
    }

    // Gives "nobody" when no own player is stored, so a test can tell that a refused name left no
    // row behind.
    std::string ownName(bool network) {
        return database.ownPlayer(network).value_or(PlayerRow{.name = "nobody"}).name;
    }
};

TEST_F(GameMenus, EveryScreenLeadsBackToItsOwnMenu) {
    driver.show(ChooseTypeGameScene::createScene(true, false));
    visitEachScreenOf<SinglePlayerGameScene>("Local Game");
    visitEachScreenOf<NetworkGameScene>("Network Game");
    EXPECT_TRUE(driver.running<ChooseTypeGameScene>());
}

TEST_F(GameMenus, PrivacyPolicyOpensTheFormOverTheMenu) {
    driver.show(SinglePlayerGameScene::createScene());
    driver.tap("Privacy Policy");
    // The form lies in the stage's overlay and does not replace the scene, hence the two separate
    // checks.
    EXPECT_FALSE(driver.stage().overlay().children().empty());
    EXPECT_TRUE(driver.running<SinglePlayerGameScene>());
}

TEST_F(GameMenus, OkTakesTheTypedNameWhichIsAskedForOnceForEachKindOfGame) {
    openNameDialog(SinglePlayerGameScene::createScene());
    // Ten characters are typed and nine are kept. The limit counts characters and not bytes, of
    // which each of these takes three in UTF-8.
    driver.type("一二三四五六七八九十");
    driver.tap("OK");
    EXPECT_TRUE(driver.running<KyokuScene>());
    EXPECT_EQ(database.ownPlayer(false),
              (PlayerRow{4, "一二三四五六七八九", PlayerKind::Self, 1500, 0}));

    openNameDialog(NetworkGameScene::createScene());
    // The plain space in front and the ideographic one at the end are trimmed. The quotes and the
    // percent sign must come back unchanged, which they would not if the name were pasted into a
    // query or a format string.
    driver.type(" A\"%'\u3000");
    driver.tap("OK");
    EXPECT_EQ(ownName(true), "A\"%'");
    ASSERT_TRUE(driver.running<GameRoleScene>());

    // The name is stored by now, so the second start meets no dialog.
    tapBackButton();
    driver.tap("Start Game");
    EXPECT_TRUE(driver.running<GameRoleScene>());
}

TEST_F(GameMenus, ReturnStoresTheNameForGood) {
    openNameDialog(NetworkGameScene::createScene());
    driver.type("Aki");
    driver.pressKey(Key::Return);
    EXPECT_EQ(ownName(true), "Aki");

    // Return has stored the name but the dialog is still open. Further letters must be ignored, or
    // the box would show a name other than the stored one until OK is tapped.
    driver.type("ra");
    EXPECT_THAT(driver.texts(), testing::Not(testing::Contains("Akira")));
    driver.tap("OK");
    EXPECT_TRUE(driver.running<GameRoleScene>());
    EXPECT_EQ(ownName(true), "Aki");
}

TEST_F(GameMenus, WithoutANameOkReturnsToTheMenuWhichTookNoTapsMeanwhile) {
    openNameDialog(SinglePlayerGameScene::createScene());
    // The dialog covers the menu. Were this tap to reach the button below, the settings would be
    // running at the end instead of the menu.
    driver.tap("Settings");
    // Nothing but plain and ideographic spaces, so nothing is left after trimming and neither
    // Return nor OK stores a row.
    driver.type(" \u3000 ");
    driver.pressKey(Key::Return);
    driver.tap("OK");
    EXPECT_TRUE(driver.running<SinglePlayerGameScene>());
    EXPECT_EQ(ownName(false), "nobody");

    driver.tap("Settings");
    EXPECT_TRUE(driver.running<SettingsScene>());
}

// Or one that only looks like it, or like a stored player's: the player chooser would list both.
TEST_F(GameMenus, AComputerPlayersNameIsRefusedAndCanBeCorrected) {
    // Stored for network games, which is why "aki" is tried with TCP.
    database.insertPlayersData("Aki", PlayerKind::Guest, 1500, 3, true);
    // Look-alikes by letter case, full-width letters, a digit zero in place of the letter O, a
    // trailing space, and the Cyrillic U+0405 that looks like a Latin S. The last entry must stay
    // a local one, because the lines after the loop go on in its dialog.
    const std::pair<Protocol, const char*> taken[] = {
        {Protocol::UDS, "SUO1"}, {Protocol::UDS, "ｓｕｏ２"}, {Protocol::TCP, "SU01 "},
        {Protocol::TCP, "aki"},  {Protocol::UDS, "\u0405I3"},
    };
    for (const auto& [protocol, name] : taken) {
        openNameDialog(protocol == Protocol::UDS ? SinglePlayerGameScene::createScene()
                                                 : NetworkGameScene::createScene());
        driver.type(name);
        driver.tap("OK");
        EXPECT_TRUE(driver.shows("Name in use, please choose another")) << name;
        EXPECT_EQ(ownName(protocol == Protocol::TCP), "nobody");
    }
    // The refused text is still in the box, so the digit is added to it. The message goes away and
    // the longer name is stored.
    driver.type("0");
    driver.pressKey(Key::Return);
    EXPECT_FALSE(driver.shows("Name in use, please choose another"));
    EXPECT_EQ(ownName(false), "\u0405I30");
}

// A host would refuse a guest under it.
TEST_F(GameMenus, ANameThatCantBeShownIsRefused) {
    // A zero-width space inside a name, a filler letter that draws as blank, and a mark that
    // reverses the direction of the text after it.
    for (const char* name : {"Host\u200buser", "\u3164", "\u202eAki"}) {
        openNameDialog(NetworkGameScene::createScene());
        driver.type(name);
        driver.pressKey(Key::Return);
        EXPECT_TRUE(driver.shows("This name can't be used, please choose another"));
        EXPECT_EQ(ownName(true), "nobody");
    }
}

// Stored before names were held to this, or by hand. Every host would refuse it.
TEST_F(GameMenus, AStoredNetworkNameThatCantBeShownIsAskedForAgainBeforeTheTable) {
    const std::string line = "Your name can't be used at a table, please choose another";
    // One name holds a line break, the other has twelve letters where the dialog keeps nine.
    for (const char* stored : {"Ken\nKen", "Kenkenkenken"}) {
        ASSERT_TRUE(database.insertPlayersData(stored, PlayerKind::Self, 1620.5, 7, true));
        // The new name must go into the same row, so that the id, the rating of 1620.5 and the 7
        // games survive the change.
        const PlayerRow before = database.ownPlayer(true).value();
        openNameDialog(NetworkGameScene::createScene());
        EXPECT_TRUE(driver.shows(line)) << stored;

        driver.type("Aki");
        driver.tap("OK");
        EXPECT_TRUE(driver.running<GameRoleScene>()) << stored;
        EXPECT_EQ(database.ownPlayer(true),
                  (PlayerRow{before.id, "Aki", PlayerKind::Self, 1620.5, 7}));
        // Otherwise the usable "Aki" would still be the own player in the next round, and no
        // dialog would open.
        ASSERT_TRUE(database.deletePlayersData("Aki", true));
    }

    // The local game's own name stays as it is.
    ASSERT_TRUE(database.insertPlayersData("Ken\nKen", PlayerKind::Self, 1500, 0, false));
    driver.show(SinglePlayerGameScene::createScene());
    driver.tap("Start Game");
    EXPECT_TRUE(driver.running<KyokuScene>());
}

TEST_F(GameMenus, TheBackKeyOrButtonKeepsTheOldNameAndTheMenu) {
    // A stored name that can't be shown makes the dialog open although there is an own player. It
    // also gives the test an old name that must survive.
    ASSERT_TRUE(database.insertPlayersData("Ken\nKen", PlayerKind::Self, 1500, 0, true));
    for (const bool button : {false, true}) {
        openNameDialog(NetworkGameScene::createScene());
        driver.type("Aki");
        button ? tapBackButton() : driver.pressBack();
        EXPECT_FALSE(driver.find<engine::EditBox>());
        EXPECT_EQ(ownName(true), "Ken\nKen");
    }
    // Shows that the closed dialog no longer holds back the menu's taps.
    driver.tap("Settings");
    EXPECT_TRUE(driver.running<SettingsScene>());
}

// The table leaves for this menu when a host refuses the user's name, and the box says why.
class RefusedName : public GameMenus, public testing::WithParamInterface<std::string> {
protected:
    // Runs before the test body, so the scenes built there find the Japanese texts. For "en" no
    // catalogue is loaded, and the test looks its texts up with tr() to serve both languages.
    RefusedName() {
        if (GetParam() == "ja") base::Catalogue::getInstance().parse(base::readFile("ja.mo"));
    }

    // The language leads the file's name, as in "ja-refused name-box.png", so the two runs don't
    // overwrite each other's pictures. Without a screenshot folder nothing is written.
    void keep(std::string_view what) {
        if (const auto folder = support::screenshotFolder()) {
            driver.screenshot(*folder / fmt::format("{}-refused name-{}.png", GetParam(), what));
        }
    }
};

TEST_P(RefusedName, TheNameDialogOpensOnceTheBoxIsClosed) {
    ASSERT_TRUE(database.insertPlayersData("hostuser", PlayerKind::Self, 1500, 0, true));
    const auto box = driver.stage().showMessageBox("error", "This name is taken at this table.");
    driver.show(NetworkGameScene::createScene(net::NameRefusal::Taken, box));
    // Half a second passes with the box open: the dialog has to wait for the box to close, not
    // just for the next frame.
    driver.advance(0.5f);
    EXPECT_FALSE(driver.find<engine::EditBox>());
    keep("box");

    driver.tap(base::tr("OK"));
    // Gives the menu a frame in which to notice that the box is gone and open the dialog.
    driver.step();
    ASSERT_TRUE(driver.find<engine::EditBox>());
    const auto line =
        driver.findLabel(base::tr("Your name is taken at that table, please choose another"));
    ASSERT_TRUE(line);
    // A translation can be longer than the English line, so its width is checked in each language.
    EXPECT_LE(line->screenBox().size.width, engine::kVisibleSize.width);
    keep("dialog");

    // The name the table refused is no way out, not even with other capitals. Eight backspaces
    // clear its eight letters; without them the next name would be added to the old one.
    for (const char* name : {"hostuser", "HostUser"}) {
        driver.type(name);
        driver.pressKey(Key::Return);
        EXPECT_TRUE(driver.shows(base::tr("Name in use, please choose another")));
        for (int letter = 0; letter < 8; ++letter) driver.pressKey(Key::Backspace);
    }
    driver.type("Guest2");
    driver.tap(base::tr("OK"));
    EXPECT_TRUE(driver.running<GameRoleScene>());
    EXPECT_EQ(ownName(true), "Guest2");
}

INSTANTIATE_TEST_SUITE_P(In, RefusedName, testing::Values("en", "ja"));

TEST_F(GameMenus, TheRatingCardShowsTheOwnPlayerOfItsKindOfGame) {
    database.insertPlayersData("Aki", PlayerKind::Self, 1529.938, 12, true);
    // Only a network player is stored, so the local card has its labels and no figures.
    driver.show(StatisticScene::createScene(Protocol::UDS));
    EXPECT_THAT(driver.texts(), ElementsAre("Name", "Rate", "Number of Games", "OK"));

    driver.show(StatisticScene::createScene(Protocol::TCP));
    EXPECT_THAT(driver.texts(),
                ElementsAre("Name", "Aki", "Rate", "1529.94", "Number of Games", "12", "OK"));
    // The card was opened for TCP and so returns to the network menu.
    driver.tap("OK");
    EXPECT_TRUE(driver.running<NetworkGameScene>());
}

}  // namespace
