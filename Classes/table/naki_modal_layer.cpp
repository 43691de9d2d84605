/*
 * Lets the user pick one of several ways to make a call, each shown as a row of tiles. A single
 * tap selects a row, a double tap on a row decides for it, and the end of the time decides for the
 * selected one. Both decisions go through closeLayer, which reports the row's index to the
 * `chosen` callback and removes the layer. That index is the candidate's place in the list passed
 * in.
 */
#include "table/naki_modal_layer.h"

#include <algorithm>

#include "table/kit/look.h"
#include "table/kit/tap_gesture_recognizer.h"

namespace {

using table::kFullScale;

constexpr engine::Point kCentre{engine::kVisibleSize.width / 2, 114 * kFullScale + 276};
constexpr engine::Size kPanelSize{table::kHandTileWidth * 14 * kFullScale, 138 * kFullScale};
constexpr engine::Color kPanelColor{102, 145, 149, 200};
constexpr engine::Size kCardMargin{48, 16};

// Sets a row off from the discards that show through the panel.
void addCard(engine::Node& layer, const table::Placements& row) {
    const engine::Size size{table::kTileWidth * kFullScale * row.size() + kCardMargin.width,
                            kPanelSize.height - kCardMargin.height};
    // The middle between the first and last tile is the middle of the row, which must not be
    // empty.
    layer.add<engine::NineSlice>("border_170.png", size)
        ->setPosition((row.front().position + row.back().position) * 0.5f);
}

}  // namespace

NakiModalLayer::NakiModalLayer(const std::vector<table::Tiles>& candidates,
                               std::optional<float> seconds,
                               const std::optional<table::Tiles>& advice, Chosen chosen)
    : chosen_(std::move(chosen)) {
    look::quitOnBackKey(*this);
    add<engine::ColorRect>(kPanelSize, kPanelColor)->setPosition(kCentre);
    tehais2tehais2d(candidates, advice);
    addTimer(seconds);
    addGestureRecognizers(*this, std::bind_front(&NakiModalLayer::onSingleTap, this),
                          std::bind_front(&NakiModalLayer::onDoubleTap, this));
    // Comes last because select uses both the rows and the timer label. Without candidates, at()
    // throws.
    select(0);
}

void NakiModalLayer::tehais2tehais2d(const std::vector<table::Tiles>& candidates,
                                     const std::optional<table::Tiles>& advice) {
    for (const table::Placements& row : table::layOutChoices(candidates, kCentre)) {
        // Until the push below, the size of `rows_` is the index of the current row. Missing
        // advice equals no candidate.
        if (candidates[rows_.size()] == advice) advised_row_ = rows_.size();
        addCard(*this, row);
        rows_.push_back(add<TileRow>(row));
    }
}

void NakiModalLayer::addTimer(std::optional<float> seconds) {
    timer_label_ = add<CountDown>();
    // The selected row is read when the time ends, so later taps count.
    if (seconds) timer_label_->start(*seconds, [this] { closeLayer(selected_row_); });
}

std::optional<int> NakiModalLayer::rowAt(engine::Point point) const {
    for (int row = 0; row < std::ssize(rows_); ++row) {
        if (rows_[row]->indexAt(point)) return row;
    }
    return std::nullopt;
}

void NakiModalLayer::onSingleTap(engine::Point point) {
    if (const auto row = rowAt(point)) select(*row);
}

void NakiModalLayer::onDoubleTap(engine::Point point) {
    if (const auto row = rowAt(point)) closeLayer(*row);
}

void NakiModalLayer::select(int row) {
    selected_row_ = row;
    drawConsumeds();
    timer_label_->placeUnder(*rows_.at(row)->sprites().at(0));
}

void NakiModalLayer::drawConsumeds() {
    for (int index = 0; index < std::ssize(rows_); ++index) {
        // A row both selected and advised shows yellow. Every row is tinted anew, which clears the
        // previous selection.
        const engine::Tint tint = index == selected_row_  ? engine::Tint::Yellow
                                  : index == advised_row_ ? engine::Tint::Blue
                                                          : engine::Tint::None;
        for (const auto& sprite : rows_[index]->sprites()) sprite->setTint(tint);
    }
}

void NakiModalLayer::closeLayer(int row) {
    // Timer and input stop at once, so that no second decision can arrive before the scheduled
    // step runs.
    timer_label_->stop();
    pauseInput();
    scheduleOnce("close", 0, [this, row] {
        // Reports first, since `chosen_` belongs to the layer about to be removed.
        chosen_(row);
        removeFromParent();
    });
}
