/*
 * Shows how a hand ended: the winning hand with its yaku, or every seat's hand after a draw, then
 * the sticks, the scores and an OK button. The constructor fixes the list height, from which
 * below() places most parts, builds one of the two layouts and starts the updates. OK and the
 * timer run close(), which leaves at once or lets the polls of ClosingAd decide when; either way
 * the scene is popped in the end.
 */
#include "table/results/end_kyouku_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/catalogue.h"
#include "base/trace.h"
#include "core/yaku.h"
#include "db/sqlite_manager.h"
#include "engine/stage.h"
#include "table/kit/ad_request.h"
#include "table/kit/table_sprites.h"
#include "table/kit/tap_gesture_recognizer.h"
#include "table/kit/text_sprite.h"
#include "table/model/result_layout.h"
#include "table/results/hora_sprite.h"
#include "table/tile_row.h"

using engine::kVisibleSize;
using look::kScale;
using table::kResultRow;
using table::kSeats;

namespace {

constexpr float kYakuRowHeight = 60;
constexpr std::size_t kYakuRowsInView = 5;
constexpr int kListWidth = static_cast<int>(kVisibleSize.width * 0.4f);
constexpr float kYakuMargin = 24;
// The han number ends at this x, and its unit starts 24 / 2 = 12 further on, within the last 132
// units of the list.
constexpr float kHanColumn = kListWidth - 132;
constexpr engine::Point kTopMiddle{0.5f, 1};

// A draw has no yaku, and is laid out as if it had a full list.
float listHeightOf(const mahjong::Action& event) {
    // Two yaku give a height of 120; seven are capped at five rows, 300, and the list scrolls. A
    // win without yakus throws here, which the replay viewer catches to abandon the log.
    const std::size_t rows = event.is("hora") ? event.yakus.value().size() : kYakuRowsInView;
    return kYakuRowHeight * std::min(rows, kYakuRowsInView);
}

std::string amount(int number, std::string_view unit) {
    return fmt::format("{:d} {}", number, base::tr(unit));
}

}  // namespace

std::shared_ptr<EndKyoukuScene> EndKyoukuScene::createScene(table::HandResult result,
                                                            const ResultContext& context) {
    return std::make_shared<EndKyoukuScene>(std::move(result), context);
}

// The list height is computed from result_, so result_ must be declared before it in the class:
// members are initialised in the order of their declaration.
EndKyoukuScene::EndKyoukuScene(table::HandResult result, const ResultContext& context)
    : result_(std::move(result)),
      context_(context),
      interstitials_(
          SQLiteManager::getInstance()->settings(isNetwork(context.protocol)).admob_type == 0),
      list_height_(listHeightOf(result_.event)),
      ad_(attemptLoadAdCounter_, [] { engine::stage().popScene(); }) {
    if (interstitials_) {
        ad_.firebaseAdMobInit(ad_units::kHandEnd, SQLiteManager::getInstance()->nonpersonalized());
    }
    if (isWin()) {
        showWin();
    } else {
        showDraw();
    }
    startUpdates();
}

// Advertisements follow every other hand.
void EndKyoukuScene::update(float /*seconds*/) {
    // An odd number makes the advertisement due: 3 % 2 is 1, 4 % 2 is 0.
    ad_.firebaseInterstitialLoad(result_.kyoku_number % 2 == 1);
}

void EndKyoukuScene::close() {
    if (interstitials_) {
        ad_.requestClose();
    } else {
        // With no advertisement to wait for, the scene is popped within this call and not at a
        // later poll.
        ad_.leave();
    }
}

// The numbers are distances in result rows, added to the height of the yaku list, so a longer list
// pushes all the parts below it down together.
void EndKyoukuScene::showWin() {
    base::trace("EndKyoukuScene");
    add<TileRow>(table::layOutWinningHand(result_));
    addYakuList();
    add<TileRow>(table::layOutIndicators(result_, below(2.8f)));
    setSticksSprite(3.6f);
    setHoraSprite(4.4f);
    setScoresSprite(5.3f);
    // The button shares the height of the scores; hang() sets it apart at 0.85 of the width.
    setButton(5.3f);
}

void EndKyoukuScene::showDraw() {
    setDraw();
    for (int seat = 0; seat < kSeats; ++seat) add<TileRow>(table::layOutDrawnHand(result_, seat));
    setSticksSprite(2.4f);
    setScoresSprite(3.2f);
    setButton(4.4f);
}

void EndKyoukuScene::addYakuList() {
    const auto list =
        add<engine::ListView>(engine::Size{kListWidth, list_height_}, kYakuRowHeight,
                              [this](std::size_t index, Node& row) { addYaku(index, row); });
    // below() has already taken off the list's height, so this is the lower left corner, and the
    // top edge stays 1.9 rows under the top of the screen however many yaku there are.
    list->setPosition({(kVisibleSize.width - kListWidth) / 2, below(1.9f)});
    look::onRowTapped(*list);
    list->reload(result_.event.yakus->size());
    // The frame copies the list's bounds, so the list must have its position by now.
    look::addFrame(*this, list->boundingBox());
    // After a second to read the first rows, a long list moves on to its last ones.
    scheduleOnce("UpdateTimer", 1, [list] { list->scrollTo(list->maxScroll(), 1); });
}

void EndKyoukuScene::addYaku(std::size_t index, Node& row) const {
    // Entry 0 is the name and entry 1 the han as text; at() throws if one that is needed is
    // absent.
    const std::vector<std::string>& yaku = result_.event.yakus->at(index);
    const auto addText = [&row](std::string_view text, float x, float anchorX) {
        return look::addLabel(row, text, 32 * kScale, {x, kYakuRowHeight / 2}, {anchorX, 0.5f});
    };
    // The name starts at 24 and may reach kHanColumn - 72, while the number gets 60 units left of
    // kHanColumn, so 12 units stay free between them.
    addText(base::tr(yaku.at(0)), kYakuMargin, 0)->shrinkToFit(kHanColumn - 4 * kYakuMargin);
    if (isYakuman()) return;
    // Aligned on the right, so that ten dora do not run into the unit.
    addText(yaku.at(1), kHanColumn, 1)->shrinkToFit(2.5f * kYakuMargin);
    addText(base::tr("Han"), kHanColumn + kYakuMargin / 2, 0);
}

void EndKyoukuScene::setDraw() {
    const auto banner = add<TextSprite>("draw_360_224_op0.png", kScale, 96);
    banner->setText("Draw");
    banner->setAnchor(kTopMiddle);
    banner->setPosition({kVisibleSize.width / 2, kVisibleSize.height - 1.4f * kResultRow});
}

void EndKyoukuScene::setSticksSprite(float rows) {
    const auto sticks = add<SticksSprite>("sticks_600_50_op0.png", kScale);
    sticks->setReachNumber(std::to_string(result_.riichi_sticks));
    sticks->setHonbaNumber(std::to_string(result_.honba));
    hang(*sticks, rows);
}

// A yakuman shows its points alone. Otherwise fu and fan must be present, or value() throws.
void EndKyoukuScene::setHoraSprite(float rows) {
    const auto panel = add<HoraSprite>("hora_700_60_op0.png", kScale);
    if (!isYakuman()) {
        panel->setFu(amount(result_.event.fu.value(), "Fu"));
        panel->setFan(amount(result_.event.fan.value(), "Han"));
    }
    panel->setHoraPoints(amount(result_.event.hora_points.value(), "Points"));
    hang(*panel, rows);
}

void EndKyoukuScene::setScoresSprite(float rows) {
    const mahjong::Action& event = result_.event;
    // At full size, the lowest frame under a long yaku list would touch the edge of the screen.
    const auto panel = add<ScoresSprite>("players_scores880_220_op0.png", 0.94f * kScale);
    for (int row = 0; row < kSeats; ++row) {
        // The own seat comes first and the others follow in turn: with own seat 2 the rows show
        // seats 2, 3, 0 and 1.
        const int seat = (result_.own_seat + row) % kSeats;
        const int delta = event.deltas.value().at(seat);
        panel->setJikaze(row, base::tr(table::jikaze(seat, result_.oya)));
        panel->setPName(row, result_.names.at(seat));
        panel->setPScore(row, std::to_string(event.scores.value().at(seat)));
        // An unchanged score shows no delta; others carry their sign, such as (+8000) or (-1000).
        panel->setPDelta(row, delta == 0 ? "" : fmt::format("({:+d})", delta));
        // Red marks the winner after a win and each tenpai seat after a draw; tenpais is read only
        // for a draw, so a win may lack it.
        if (isWin() ? event.actor == seat : event.tenpais.value().at(seat)) {
            panel->getJikaze(row).setColor(engine::kRed);
        }
    }
    hang(*panel, rows);
}

void EndKyoukuScene::setButton(float rows) {
    const auto button = add<TextSprite>(look::kPanelButton.normalFrame, kScale, 64);
    button->setText("OK");
    hang(*button, rows, 0.85f);
    // The recognizer covers the whole scene, so the handler tests each tap against the button.
    addTapRecognizer(*this, 1,
                     [this, button](engine::Point point) { onSingleTapButton(*button, point); });
    // A tap and the timer may both close; ClosingAd leaves only once, so a second scene is not
    // popped.
    addTimer(*this, context_, *button, [this] { close(); });
}

void EndKyoukuScene::onSingleTapButton(const Node& button, engine::Point point) {
    if (button.containsScreenPoint(point)) close();
}

// The anchor is the top middle, so the row distance is measured to the panel's upper edge.
void EndKyoukuScene::hang(Node& panel, float rows, float across) const {
    panel.setAnchor(kTopMiddle);
    panel.setPosition({kVisibleSize.width * across, below(rows)});
}

// Heights grow upwards, so more rows means lower. After a draw the list height is a full 5 * 60 =
// 300, although no list is shown.
float EndKyoukuScene::below(float rows) const {
    return kVisibleSize.height - list_height_ - rows * kResultRow;
}

// The fu value alone marks a yakuman, not the names or the number of the yaku.
bool EndKyoukuScene::isYakuman() const {
    return result_.event.fu == mahjong::NO_FU;
}
