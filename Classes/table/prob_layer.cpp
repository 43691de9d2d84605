/*
 * Pairs each tile of a hand with a score looked up by the tile's id and shows them in a scrolling
 * list. The constructor places the frame, the list and two notices; rows are built by index from
 * the layer's own copies of the hand and the scores. A double tap inside the frame schedules the
 * close.
 */
#include "table/prob_layer.h"

#include <fmt/format.h>

#include "table/kit/look.h"
#include "table/kit/pai2d.h"
#include "table/kit/tap_gesture_recognizer.h"

namespace {

using engine::kVisibleSize;

constexpr float kWidth = static_cast<int>(kVisibleSize.width * 0.35);
constexpr float kRowHeight = 120;
constexpr int kRowsInView = 8;
constexpr float kBottomStrip = 72.5f;

}  // namespace

ProbLayer::ProbLayer(table::Tiles hand, std::vector<float> probabilities,
                     std::function<void()> closed)
    : tiles_(std::move(hand)),
      probabilities_(std::move(probabilities)),
      closed_(std::move(closed)) {
    look::quitOnBackKey(*this);
    background_ = add<engine::NineSlice>("border_170.png",
                                         engine::Size{kWidth, kVisibleSize.height - kBottomStrip});
    // Moving the frame up by half the strip's height leaves the whole 72.5 units free below it.
    background_->setPosition(kVisibleSize.center() + engine::Point{0, kBottomStrip / 2});
    background_->setOpacity(224);
    look::addList(*this, {kWidth, kRowsInView * kRowHeight}, kRowHeight,
                  [this](std::size_t index, engine::Node& row) { buildRow(index, row); })
        ->reload(tiles_.size());
    look::addNotice(*this, 0.945f, "The advisor's discard scores");
    look::addNotice(*this, 0.095f, "Double-click here to close");
    addTapRecognizer(*this, 2, [this](engine::Point point) { onDoubleTap(point); });
}

void ProbLayer::buildRow(std::size_t index, engine::Node& row) const {
    const mahjong::Pai& pai = tiles_[index];
    const auto sprite = row.add<Pai2D>(pai);
    sprite->setRepresent("kawa0");
    sprite->setAnchor({0, 0.5f});
    sprite->setPosition({kWidth * 0.05f, kRowHeight / 2});
    sprite->setScale(look::kScale);
    // An id past the end of the scores, or an empty list, gives the dash. Six significant digits
    // are kept, so 0.12345678 reads 0.123457.
    const std::string score = pai.id < std::ssize(probabilities_)
                                  ? fmt::format("{:.6}", double{probabilities_[pai.id]})
                                  : "-";
    look::addLabel(row, score, look::kScale * 32, {kWidth / 2, kRowHeight / 2}, {0, 0.5f});
}

void ProbLayer::onDoubleTap(engine::Point point) {
    if (!background_->containsScreenPoint(point)) return;
    // The close runs from the scheduler, not inside the tap handler. The callback goes first,
    // since removal may release the layer and the callback with it.
    scheduleOnce("close", 0, [this] {
        closed_();
        removeFromParent();
    });
}
