/*
 * Keeps the tree of nodes and, for each node, its placement, timers, animations and input
 * settings. A parent owns its children, while a child only points back, so both links change
 * together in addChild() and detach(). Timers and animations run callbacks that may change the
 * very lists being walked; the advance methods therefore walk copies, whose shared pointers keep
 * the entries alive.
 */
#include "engine/node.h"

#include <algorithm>
#include <numbers>

#include "engine/clock.h"
#include "engine/stage.h"

namespace engine {

struct Node::Timer {
    std::string key;
    float interval;
    bool repeats;
    std::function<void(float)> tick;
    double elapsed = 0;
};

Node::~Node() {
    // Children that someone else still holds must not point to a destroyed parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(std::shared_ptr<Node> child) {
    if (!child) return;
    // A node has one parent at most. Adding a child again to the same parent moves it to the end;
    // its timers and animations go on.
    child->detach();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Node::addChild(std::shared_ptr<Node> child, int localZ) {
    if (child) child->setLocalZ(localZ);
    addChild(std::move(child));
}

// Returns the parent's reference, which may be the last one.
std::shared_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::shared_ptr<Node>::get);
    std::shared_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::removeFromParent() {
    if (!parent_) return;
    stopActivity();
    // The parent's reference may be the last, and the node may be removing itself from its own
    // callback, so it is handed over instead of dropped here.
    Stage::keepUntilFrameEnds(detach());
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

// This also frees a node that one of its own callbacks holds.
void Node::stopActivity() {
    timers_.clear();
    stopAnimations();
    for (const auto& child : children_) child->stopActivity();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::shared_ptr<Node> Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : *found;
}

Transform Node::toParent() const {
    Transform transform{{scale_, 0}, {0, scale_}, {}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        // Positive degrees turn clockwise: at 90 the x axis points down.
        const float cosine = std::cos(radians) * scale_;
        const float sine = std::sin(radians) * scale_;
        transform = {{cosine, -sine}, {sine, cosine}, {}};
    }
    // The origin is still 0 inside the call, and the result puts the anchor on the position. A
    // centred node of 100 by 40 at (300, 200) with scale 2 gets the origin (200, 160).
    transform.origin = position_ - transform(size_.at(anchor_.x, anchor_.y));
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::containsScreenPoint(Point point) const {
    // Taking the point back into the node's own space makes the test right for rotated and scaled
    // nodes too.
    return Rect{{}, size_}.contains(toScreen().inverse()(point));
}

void Node::schedule(std::string key, float interval, std::function<void(float)> tick) {
    // A key names one timer at most, so a new one replaces the old.
    unschedule(key);
    timers_.push_back(
        std::make_shared<Timer>(Timer{std::move(key), interval, true, std::move(tick)}));
}

void Node::scheduleOnce(std::string key, float delay, std::function<void()> function) {
    schedule(std::move(key), delay, [function = std::move(function)](float) { function(); });
    timers_.back()->repeats = false;
}

void Node::unschedule(std::string_view key) {
    std::erase_if(timers_, [key](const auto& timer) { return timer->key == key; });
}

bool Node::isScheduled(std::string_view key) const {
    return std::ranges::any_of(timers_, [key](const auto& timer) { return timer->key == key; });
}

void Node::advanceTimers(float seconds) {
    for (const auto& timer : std::vector(timers_)) {
        // A tick earlier in this round may have removed the timer; then it must not fire.
        const bool stillScheduled = std::ranges::find(timers_, timer) != timers_.end();
        timer->elapsed += seconds;
        if (!stillScheduled || timer->elapsed + kTimeTolerance < timer->interval) continue;

        // Several missed intervals make one tick: 1.25 seconds at an interval of 0.5 tick once
        // with 1.0 and leave 0.25. An interval of 0 ticks at each call with all the time that has
        // passed.
        const double due =
            timer->interval > 0
                ? std::floor((timer->elapsed + kTimeTolerance) / timer->interval) * timer->interval
                : timer->elapsed;
        timer->elapsed -= due;
        // Removed before the tick, so that the callback can schedule the same key again.
        if (!timer->repeats) std::erase(timers_, timer);
        timer->tick(static_cast<float>(due));
    }
}

void Node::run(Animation animation) {
    animations_.push_back(std::make_shared<Animation>(std::move(animation)));
}

void Node::stopAnimations() {
    // Emptying the list is not enough, since advanceAnimations() may be walking a copy; the flag
    // marks those entries as over.
    for (const auto& animation : std::exchange(animations_, {})) animation->over_ = true;
}

void Node::advanceAnimations(float seconds) {
    for (const auto& animation : std::vector(animations_)) animation->advance(*this, seconds);
    std::erase_if(animations_, [](const auto& animation) { return animation->over_; });
}

void Node::setTouchListener(TouchListener listener) {
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::blockTouches() {
    // The location isn't tested, so touches outside the node's box are claimed as well.
    setTouchListener({.began = [](const Touch&) { return true; },
                      .swallows = true,
                      .wheel = [](Point, float) { return true; }});
}

void Node::setInputPaused(bool paused) {
    inputPaused_ = paused;
    // Overwrites each descendant's own setting, so resuming a parent also resumes a child that was
    // paused by itself.
    for (const auto& child : children_) child->setInputPaused(paused);
}

}  // namespace engine
