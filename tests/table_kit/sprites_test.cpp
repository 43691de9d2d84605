/*
 * Checks the pieces from which the table and its menus are drawn, from tiles, plates and the
 * scores panel to lists and buttons, and the set-up of the ad provider. The screen tests build a
 * piece, often on the fixture's scene, and then read back what the user would see: texts,
 * positions, boxes and colours. Sprites and Look are two names for one fixture, which only sort
 * the tests into groups.
 */
#include <algorithm>
#include <array>

#include "base/catalogue.h"
#include "base/files.h"
#include "support/screen_test.h"
#include "support/scripted_ads.h"
#include "table/kit/ad_request.h"
#include "table/kit/look.h"
#include "table/kit/pai2d.h"
#include "table/kit/table_sprites.h"
#include "table/kit/text_sprite.h"

namespace {

using engine::Point;
using mahjong::Pai;
using support::IsAt;
using testing::ElementsAre;
using Sprites = support::ScreenTest;
using Look = support::ScreenTest;

TEST_F(Sprites, EveryTileHasAPictureInEveryPlace) {
    // The red fives are added by hand to the tiles that the loop makes from their ids.
    std::vector<std::string> texts{"5mr", "5pr", "5sr"};
    for (int id = 0; id < mahjong::NUM_KINDS; ++id) texts.push_back(Pai::from_id(id).toString());
    for (const std::string& text : texts) {
        // Only the user's own hand, tehai0, shows the face; the other three show the same back for
        // any tile. In a river the frame names seat and tile, so 5mr at kawat1 is kt1_5mr.png, but
        // a place ending in _? hides the tile again.
        std::vector<std::pair<std::string, std::string>> places{
            {"tehai0", "tb_" + text}, {"tehai1", "o_tr"}, {"tehai2", "o_tt"}, {"tehai3", "o_tl"}};
        for (const std::string seat : {"0", "1", "2", "3"}) {
            places.emplace_back("kawa" + seat, "k" + seat + "_" + text);
            places.emplace_back("kawat" + seat, "kt" + seat + "_" + text);
            places.emplace_back("kawa" + seat + "_?", "k" + seat + "_$%");
        }
        const auto tile = Pai2D::create(text);
        for (const auto& [place, frame] : places) {
            tile->setRepresent(place);
            // This must leave the picture alone: the frame expected below is still that of the
            // place set before.
            tile->setRepresent("stick0");
            EXPECT_EQ(tile->frameName(), frame + ".png");
        }
    }
}

TEST_F(Sprites, TilesSortAndCompareWithRedFivesAndTheHiddenTile) {
    std::vector<std::shared_ptr<Pai2D>> hand;
    for (const char* text : {"E", "?", "1m", "5sr", "5s", "9p"})
        hand.push_back(Pai2D::create(text));
    std::ranges::sort(hand, Pai2D::comparer);
    std::string order;
    for (const auto& tile : hand) order += tile->toString() + " ";
    // Suits come in the order m, p, s, then honours. The red five follows the plain one, and the
    // hidden tile, whose id is -1, goes last and not first.
    EXPECT_EQ(order, "1m 9p 5s 5sr E ? ");
    EXPECT_EQ(hand.back()->id, -1);

    // After the sort, places 2 and 3 hold the plain and the red five. They share a symbol but are
    // not equal.
    const Pai2D& red = *hand[3];
    EXPECT_TRUE(red.hasSameSymbol2D(*hand[2]) && red.hasSameSymbol(Pai("5s")) &&
                red.equal(Pai("5sr")));
    EXPECT_FALSE(red.equal2D(*hand[2]) || red.equal(Pai("5s")) || red.hasSameSymbol(Pai("5p")));
}

TEST_F(Sprites, APlateTranslatesItsWindAloneAndKeepsALongNameInside) {
    base::Catalogue::getInstance().parse(base::readFile("ja.mo"));
    const auto plate = place<PlateSprite>({}, "plate.png", 2.0f);
    // The same letter serves as wind and as name, to show that only the wind is looked up in the
    // catalogue: a player called E keeps that name.
    plate->setJikaze("E");
    plate->setPName("E");
    plate->setPScore("25000");
    EXPECT_THAT(driver.texts(), ElementsAre("東", "E", "25000"));

    plate->setPName("東南西北白発中東南");
    // Nine full-width characters must still end before the plate's right edge.
    EXPECT_LT(driver.findLabel("東南西北白発中東南")->boundingBox().right(), plate->size().width);
    EXPECT_EQ(PlateSprite::create("missing.png", 1), nullptr);
}

TEST_F(Sprites, TheScoresPanelSeatsItsRowsRoundTheTable) {
    // A picture of 880 by 220 at scale 2 measures 1760 by 440, and the places below are fractions
    // of that. The name of row 0, for example, stands at (686.4, 132).
    const auto panel = place<ScoresSprite>({}, "players_scores880_220_op0.png", 2.0f);
    panel->setJikaze(3, "wind");
    panel->setPName(0, "name");
    panel->setPScore(2, "score");
    panel->setPDelta(1, "delta");
    EXPECT_THAT(driver.findLabel("wind")->position(), IsAt(0, 0.6 * 440));
    EXPECT_THAT(driver.findLabel("name")->position(), IsAt(0.39 * 1760, 0.3 * 440));
    EXPECT_THAT(driver.findLabel("score")->position(), IsAt(0.39 * 1760, 0.7 * 440));
    EXPECT_THAT(driver.findLabel("delta")->position(), IsAt(0.85 * 1760, 0.4 * 440));

    // Changes show at the size of the scores, beside them; those of five figures in the rows that
    // have nothing to their right at their height.
    const std::array<const char*, 4> changes = {"(+24000)", "(-12000)", "(-6000)", "(+8000)"};
    for (int row = 0; row < 4; ++row) {
        // Adding the row makes each score unique, so that its label can be found by its text.
        panel->setPScore(row, std::to_string(48000 + row));
        panel->setPDelta(row, changes[row]);
    }
    // A second loop, so that all the rows are filled before one is measured.
    for (int row = 0; row < 4; ++row) {
        const auto score = driver.findLabel(std::to_string(48000 + row));
        const auto delta = driver.findLabel(changes[row]);
        EXPECT_EQ(delta->fontSize(), 64);
        EXPECT_FLOAT_EQ(delta->size().height, score->size().height) << row;
        EXPECT_LT(score->boundingBox().right(), delta->boundingBox().left()) << row;
    }
}

TEST_F(Sprites, AWordShrinksOnAButtonButNotOnABanner) {
    for (const auto& [frame, fits] :
         {std::pair("border_170.png", true), {"invisible170_200.png", false}}) {
        // Word, scale and font size are the same for both frames, so only the frame decides
        // whether the label is shrunk to fit or may be wider than its sprite.
        const auto sprite = TextSprite::create(frame, 1.45f, 64);
        sprite->setText("Tsumo");
        EXPECT_EQ(sprite->label().size().width < sprite->size().width, fits) << frame;
    }
}

TEST_F(Look, APanelHidesTheScreenBelowFromEyeMouseAndWheel) {
    struct Cover : look::Panel {};
    std::vector<std::size_t> chosen;
    const auto list = look::addChoiceList(*scene, 800, {"a", "b", "c", "d", "e", "f", "g"},
                                          [&](std::size_t index) { chosen.push_back(index); });
    // The red row is a probe: the colour at its centre tells whether the list can be seen there.
    look::addRowBackground(*list->row(0), engine::kRed);
    const Point firstRow = list->row(0)->screenBox().center();
    driver.tap("c");
    EXPECT_EQ(driver.colorAt(firstRow), engine::kRed);

    scene->addChild(std::make_shared<Cover>(), look::kPanelZ);
    driver.tap("b");
    driver.turnWheel(firstRow, -1);
    // Only the tap on "c", index 2, came before the panel. The tap on "b" and the turn of the
    // wheel must not reach the list beneath.
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(list->scroll(), 0);
    EXPECT_NE(driver.colorAt(firstRow), engine::kRed);
}

TEST_F(Look, AMenuIsCentredWithItsFirstEntryOnTop) {
    look::addMenu(*scene, {{"first", {}}, {"second", {}}});
    const auto buttons = driver.findAll<engine::Button>();
    // The gap of 69.6 between the two buttons is centred on 621: the upper one ends at 655.8 and
    // the lower one begins at 586.2.
    EXPECT_NEAR(buttons[0]->boundingBox().bottom(), 621 + 69.6 / 2, 0.01);
    EXPECT_NEAR(buttons[1]->boundingBox().top(), 621 - 69.6 / 2, 0.01);
}

TEST(AdRequestTest, ConfiguresTheProviderAtEveryUse) {
    support::ScriptedAds ads;
    // Both calls give the same object, yet each of them configures the provider again, hence two
    // configurations below.
    EXPECT_EQ(&AdRequest::getInstance(0), &AdRequest::getInstance(1));
    ASSERT_EQ(ads.configurations.size(), 2u);
    EXPECT_EQ(ads.configurations[1].maxContentRating, services::ContentRating::Teen);
}

}  // namespace
