/*
 * Shows a window onto a column of equally high rows. Dragging, the wheel and animation all end in
 * scrollTo(), which clamps the offset, removes rows that left the view, builds those that entered
 * it and moves the bar. A touch starts as a possible tap and becomes a drag for good once it
 * strays past the threshold. Nothing is built before reload() has set the row count.
 */
#include "engine/list_view.h"

#include <algorithm>

namespace engine {
namespace {

// A finger that wanders less than this is still tapping.
constexpr float kDragThreshold = 20;
constexpr float kScrollBarWidth = 10;
constexpr Color kScrollBarColor = kWhite.withAlpha(110);

}  // namespace

ListView::ListView(Size size, float rowHeight, RowBuilder buildRow)
    : rowHeight_(rowHeight),
      buildRow_(std::move(buildRow)),
      scrollBar_(add<ColorRect>(Size{}, kScrollBarColor)) {
    setSize(size);
    setClipsChildren(true);
    scrollBar_->setAnchor({1, 1});
    // Keeps the bar above the rows, which are added later.
    scrollBar_->setLocalZ(1);
    setTouchListener({.began = std::bind_front(&ListView::beginDrag, this),
                      .moved = std::bind_front(&ListView::continueDrag, this),
                      .ended = std::bind_front(&ListView::endDrag, this),
                      .cancelled = [this](const Touch&) { drag_.reset(); },
                      .swallows = true,
                      .wheel = std::bind_front(&ListView::turnWheel, this)});
}

void ListView::reload(std::size_t rowCount) {
    for (const auto& [index, row] : std::exchange(rows_, {})) row->removeFromParent();
    rowCount_ = rowCount;
    // The row that a finger went down on may be another one now.
    if (drag_) drag_->tapping = false;
    // Clamps the old offset to the new length and builds the rows.
    scrollTo(scroll_);
}

std::shared_ptr<Node> ListView::row(std::size_t index) const {
    const auto found = rows_.find(index);
    return found == rows_.end() ? nullptr : found->second;
}

float ListView::maxScroll() const {
    // Ten rows of 80 in a list 600 high can scroll by 200; a list that fits can't scroll.
    return std::max(0.0f, rowCount_ * rowHeight_ - size().height);
}

void ListView::scrollTo(float scroll) {
    scroll_ = std::clamp(scroll, 0.0f, maxScroll());
    placeRows();
    placeScrollBar();
}

void ListView::scrollTo(float scroll, float seconds) {
    // An earlier scroll would otherwise go on and fight this one for the offset.
    stopAnimations();
    run(Animation().tween(seconds, [this, from = scroll_, scroll](float progress) {
        scrollTo(std::lerp(from, scroll, progress));
    }));
}

void ListView::placeRows() {
    // With a scroll of 100, rows of 80 and a height of 240, the range is 1 to 5, the end excluded:
    // partly visible rows count.
    const auto first = std::size_t(scroll_ / rowHeight_);
    const auto end =
        std::min(rowCount_, std::size_t(std::ceil((scroll_ + size().height) / rowHeight_)));
    std::erase_if(rows_, [&](const auto& entry) {
        const bool outOfView = entry.first < first || entry.first >= end;
        if (outOfView) entry.second->removeFromParent();
        return outOfView;
    });

    for (std::size_t index = first; index < end; ++index) {
        // A new index creates a null entry, which marks the row as still to be built.
        std::shared_ptr<Node>& row = rows_[index];
        if (!row) {
            row = add<Node>();
            row->setSize({size().width, rowHeight_});
            buildRow_(index, *row);
        }
        row->setPosition({0, size().height + scroll_ - (index + 1) * rowHeight_});
    }
}

void ListView::placeScrollBar() {
    scrollBar_->setVisible(maxScroll() > 0);
    // For a height of 600 and 200 to scroll, the bar covers 0.75 of the list, 450. At the far end
    // its top is at 600 - 150 = 450, so it just reaches the bottom.
    const float shownShare = size().height / (size().height + maxScroll());
    scrollBar_->setSize({kScrollBarWidth, size().height * shownShare});
    scrollBar_->setPosition({size().width, size().height - scroll_ * shownShare});
}

bool ListView::beginDrag(const Touch& touch) {
    // A second finger is refused while one is dragging.
    if (drag_ || !containsScreenPoint(touch.location)) return false;
    stopAnimations();
    const Point local = toScreen().inverse()(touch.location);
    const bool onScrollBar = maxScroll() > 0 && local.x > size().width - 3 * kScrollBarWidth;
    // The rows follow the finger; the bar does too, and so moves them the other way.
    const float gearing = onScrollBar ? -(size().height + maxScroll()) / size().height : 1;
    drag_ = Drag{touch.location, scroll_, gearing};
    return true;
}

void ListView::continueDrag(const Touch& touch) {
    if (distance(touch.location, drag_->start) > kDragThreshold) drag_->tapping = false;
    if (!drag_->tapping) {
        // Measured from where the drag began, so movement beyond either end of the list doesn't
        // add up. With the bar's gearing of -800 / 600, pulling it down by 150 scrolls by 200.
        scrollTo(drag_->startScroll + (touch.location.y - drag_->start.y) * drag_->gearing);
    }
}

void ListView::endDrag(const Touch& touch) {
    continueDrag(touch);
    // Cleared before the tap handler runs, which may reload the list.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    if (!drag.tapping || !rowTapped_) return;
    const float depth = size().height - toScreen().inverse()(drag.start).y + scroll_;
    const auto index = std::size_t(depth / rowHeight_);
    // Below the last row there is nothing to tap. The shared pointer keeps the row alive even if
    // the handler removes it.
    if (const auto tapped = row(index)) rowTapped_(index, *tapped, touch.location);
}

bool ListView::turnWheel(Point location, float notches) {
    if (!containsScreenPoint(location)) return false;
    stopAnimations();
    scrollTo(scroll_ - notches * rowHeight_);
    return true;
}

}  // namespace engine
