// The table and its result screens as a player sees them, in both languages and both advertising
// layouts, with the longest of names: every text lies on the screen and clear of the others.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "base/catalogue.h"
#include "base/files.h"
#include "support/environment.h"
#include "support/scripted_ads.h"
#include "support/text_layout.h"
#include "table/late_hand.h"
#include "table/naki_modal_layer.h"
#include "table/naki_sprite.h"
#include "table/results/end_game_score_layer.h"
#include "table/scripted_table.h"

namespace {

using namespace events;
using engine::Label;
using engine::Rect;
using support::ScriptedTable;

// Nine full-width characters, given to the user's seat in the English layouts as well.
const std::string kName = "長曾我部元親之助様";

// Fifteen turns of each seat from a deal, none with more than four of a tile in sight.
std::vector<Action> fifteenTurns() {
    // Thirteen different tiles, no two of them neighbours in a suit.
    const std::string hand = "1m 4m 7m 2p 5p 8p 3s 6s 9s E S W N";
    // Counts the tiles of each kind not yet in sight. The hand, the dora marker 3s and the closing
    // C are taken off first, so 3s, which is in both hand and marker, starts with two left.
    std::vector<int> left(mahjong::NUM_KINDS, 4);
    for (const Pai& pai : tiles(hand)) --left[pai.id];
    --left[Pai("3s").id];
    --left[Pai("C").id];  // Drawn last.
    int kind = 0;
    // Goes round the kinds in turn, skipping those used up. It would loop forever with nothing
    // left, but the turns take only 60 tiles, 15 for each of four seats.
    const auto next = [&] {
        while (left[kind % mahjong::NUM_KINDS] == 0) ++kind;
        --left[kind % mahjong::NUM_KINDS];
        return Pai::from_id(kind++ % mahjong::NUM_KINDS).toString();
    };
    std::vector<Action> events = {startKyoku({hand})};
    for (int turn = 0; turn < 15; ++turn) {
        for (int seat = 0; seat < table::kSeats; ++seat) {
            const std::string pai = next();
            // Other seats' draws are hidden from the user, though the tile they then discard is
            // known.
            events.push_back(tsumo(seat, seat == 0 ? pai : "?"));
            // The user discards each tile just drawn, so the hand stays as dealt. The others
            // discard from the hand.
            events.push_back(with(dahai(seat, pai), [&](Action& e) { e.tsumogiri = seat == 0; }));
        }
    }
    return events;
}

struct Look {
    std::string language;
    int admobType;
};

class TableScreens : public testing::TestWithParam<Look> {
protected:
    TableScreens() {
        if (GetParam().language == "ja") {
            // Loaded before the test body builds its table, so that the screens and the tests' own
            // base::tr() calls use the same texts.
            base::Catalogue::getInstance().parse(base::readFile("ja.mo"));
        }
    }

    Settings settings(int training = 0) const {
        return {.auto_hora = 0, .admob_type = GetParam().admobType, .training_mode = training};
    }

    // The banner, if this layout has one, is up before the first hand.
    void open(ScriptedTable& table) {
        if (GetParam().admobType == 1) {
            // The banner is awaited because the table shrinks for it, and a picture taken earlier
            // would show the wrong layout. A failed assertion leaves only this helper, not the
            // test that called it.
            table.scene().firebaseAdMobInit();
            ASSERT_TRUE(table.screen.stepUntil([&] { return ads_.bannerShowing; }));
        }
    }

    void deal(ScriptedTable& table, const std::string& hand = ScriptedTable::kHand) {
        open(table);
        table.play({ScriptedTable::hello(), named(startGame()), startKyoku({hand})});
    }

    void playLateHand(ScriptedTable& table) {
        open(table);
        table.play({ScriptedTable::hello(), named(startGame())});
        table.playDiscardingDraws(lateHand());
    }

    static Action named(Action start) {
        // The first name belongs to seat 0, where the user sits in these tests.
        start.names->front() = kName;
        return start;
    }

    // Only what is on top is looked at: the table under a result screen or a panel is hidden.
    void look(support::ScreenDriver& screen, const std::string& name,
              const engine::Node* top = nullptr) {
        SCOPED_TRACE(name);
        if (!top) top = screen.stage().runningScene().get();
        const Rect whole{{}, engine::kVisibleSize};
        // Grows with each label checked, so every label is compared with those before it and each
        // pair is looked at once.
        std::vector<std::shared_ptr<Label>> seen;
        for (const auto& label : screen.findAll<Label>()) {
            if (label->text().empty() || !label->isWithin(*top)) {
                continue;
            }
            support::expectReadable(*label, whole, seen, GetParam().language == "ja");
            seen.push_back(label);
        }
        if (const auto folder = support::screenshotFolder()) {
            screen.screenshot(
                *folder / fmt::format("table-{}-{}-{}.png", GetParam().language,
                                      GetParam().admobType == 1 ? "banner" : "interstitial", name));
        }
    }

    // A member of the fixture, so it exists before a test builds its table and is still there when
    // that table is destroyed.
    support::ScriptedAds ads_;
};

TEST_P(TableScreens, OfALateHandAndItsWin) {
    ScriptedTable table(settings(), kName);
    playLateHand(table);
    look(table.screen, "late hand");

    // Copied before the tap and the win, and handed back as the winner's tiles so that the result
    // shows the hand just played.
    const table::Tiles hand = table.scene().state().seats[0].tehai;
    table.screen.tap(base::tr("Tsumo"));
    table.play({with(hora(0, 0, "6s"), [&](Action& won) {
        won.hora_tehais = hand;
        won.uradora_markers = tiles("N 1m 4p");
        // The values add up to the fan below: 1 + 1 + 4 + 2 = 8.
        won.yakus = {{"reach", "1"}, {"menzenchin_tsumoho", "1"}, {"dora", "4"}, {"uradora", "2"}};
        won.fu = 40;
        won.fan = 8;
        won.hora_points = 24000;
        // What the others pay is what the winner gets: 12000 + 6000 + 6000 = 24000. The scores
        // after it add up to 100000.
        won.deltas = {24000, -12000, -6000, -6000};
        won.scores = {48000, 13000, 19000, 20000};
    })});
    look(table.screen, "win");
}

TEST_P(TableScreens, OfADraw) {
    ScriptedTable table(settings(), kName);
    playLateHand(table);
    // The late hand ends with a win on offer, which has to be declined before the draw can follow.
    table.screen.tap(base::tr("Pass"));
    std::vector<table::Tiles> hands;
    for (const table::SeatState& seat : table.scene().state().seats) hands.push_back(seat.tehai);
    hands[2] = tiles("1m 2m 3m 4m 5m 6m 7m 8m 9m 1p");
    table.play({with(ryukyoku(), [&](Action& drawn) {
        drawn.tehais = hands;
        drawn.tenpais = {true, false, true, false};
        // Two ready hands share the 3000 points paid by the other two, which makes 1500 for each
        // seat.
        drawn.deltas = {1500, -1500, 1500, -1500};
    })});
    look(table.screen, "draw");
}

TEST_P(TableScreens, OfTheChooserAndTheHints) {
    {
        ScriptedTable table(settings(), kName);
        deal(table, "3m 4m 5m 5mr 6m 7m 7p 8p 9p E E E S");
        // Three ways to chi the same 5m, two of them differing only in the red five, so a tap on
        // Chi has to ask which is meant.
        table.play({tsumo(3),
                    dahai(3, "5m",
                          {call("chi", 0, 3, "5m", "3m 4m"), call("chi", 0, 3, "5m", "4m 6m"),
                           call("chi", 0, 3, "5m", "4m 5mr"), call("pon", 0, 3, "5m", "5m 5mr")})});
        table.screen.tap(base::tr("Chi"));
        const auto chooser = table.screen.find<NakiModalLayer>();
        ASSERT_TRUE(chooser);
        look(table.screen, "chooser", chooser.get());
    }
    // The first table went with the block above, so only one exists at a time. Training mode turns
    // the hints on.
    ScriptedTable table(settings(1), kName);
    deal(table, "1m 4m 7m 2p 5p 8p 3s 6s 9s E S W N");
    table.play({tsumo(0, "C")});
    look(table.screen, "hints");
}

// What the hints' boxes, border included, lie over.
std::vector<std::string> coveredByHints(const support::ScreenDriver& screen) {
    const auto canvas = screen.find<engine::Canvas>();
    std::vector<Rect> hints;
    for (const auto& shape : canvas->shapes()) {
        // std::get throws on any other kind of shape, so the test fails if the canvas holds more
        // than boxes.
        const auto& box = std::get<engine::Canvas::Box>(shape);
        // A border is drawn half outside its rectangle: one of width 2 reaches 1 further on each
        // side.
        hints.push_back(canvas->toScreen()(box.rect).grownBy(box.borderWidth / 2));
    }
    std::vector<std::pair<std::string, Rect>> things;
    for (const auto& tile : screen.findAll<Pai2D>()) {
        things.emplace_back("tile " + tile->toString(), tile->screenBox());
    }
    for (const auto& plate : screen.findAll<PlateSprite>()) {
        things.emplace_back("a plate", plate->screenBox());
    }
    for (const auto& stick : screen.findAll<ReachStickSprite>()) {
        things.emplace_back("a stick", stick->screenBox());
    }
    for (const auto& button : screen.findAll<NakiSprite>()) {
        things.emplace_back("a call button", button->face().screenBox());
    }
    things.emplace_back("the arrow", screen.find<engine::Button>()->screenBox());
    things.emplace_back("the toggle", screen.find<ToggleSprite>()->screenBox());
    std::vector<std::string> covered;
    for (const auto& [name, box] : things) {
        // A thing is named once, however many hints lie over it.
        if (std::ranges::any_of(hints,
                                [&](const Rect& hint) { return support::overlap(hint, box); }))
            covered.push_back(name);
    }
    return covered;
}

// Scores of 0, a quarter and 1 side by side, over a hand late enough for three rows of discards,
// with call buttons: the bars cover nothing.
TEST_P(TableScreens, OfTheHintsAtEveryScore) {
    const auto scores = [](std::vector<float>& byKind) {
        for (std::size_t kind = 0; kind < byKind.size(); ++kind) {
            // Neighbouring kinds get different scores: kinds 0, 1 and 2 have 0, 0.25 and 1, and
            // kind 3 begins again with 0.
            byKind[kind] = std::array{0.f, 0.25f, 1.f}[kind % 3];
        }
    };
    ScriptedTable table(settings(1), kName, {.adjustHints = scores});
    open(table);
    table.play({ScriptedTable::hello(), named(startGame())});
    table.playDiscardingDraws(fifteenTurns());
    // The C that fifteenTurns() kept back is drawn now, and the offered riichi brings a call
    // button onto the screen.
    table.play({tsumo(0, "C", {of("reach", 0).build()})});
    // Makes sure that the discards fill three rows, without which the check below would prove
    // little.
    ASSERT_EQ(table.scene().state().seats[0].kawa.size(), 15u);
    EXPECT_THAT(coveredByHints(table.screen), testing::IsEmpty());
    look(table.screen, "hints at 0, 0.25 and 1");
}

// With only Ron to take, the count-down stands under the hand.
TEST_P(TableScreens, OfTheCountDownOnRon) {
    ScriptedTable table(settings(), kName);
    deal(table);
    // The win is the only choice offered on this discard.
    table.play({tsumo(3), dahai(3, "5m", {win(0, 3, "5m")})});
    look(table.screen, "count-down on ron");
}

TEST_P(TableScreens, OfTheFinalRanking) {
    ScriptedTable table(settings(), kName);
    deal(table);
    table.play({ryukyoku()});
    table.screen.tap("OK");
    table.play(
        {of("end_kyoku").build(), of("end_game").scores({15000, 45000, 10000, 30000}).build()});
    // Only the ranking's own labels are looked at, since the table behind it is still in the same
    // scene.
    look(table.screen, "final ranking", table.screen.find<EndGameScoreLayer>().get());
}

INSTANTIATE_TEST_SUITE_P(
    In, TableScreens, testing::Values(Look{"en", 0}, Look{"en", 1}, Look{"ja", 0}, Look{"ja", 1}),
    [](const auto& look) { return look.param.language + (look.param.admobType ? "Banner" : ""); });

}  // namespace
