/*
 * Filters raw touches through `accepts`, draws them if debugging is on, and passes them to the
 * handlers that the recognizers override. It also keeps the node as large as its parent until a
 * size is set, and gives subclasses a keyed timeout and the middle of several fingers. The debug
 * canvas is optional, and its helpers do nothing without it.
 */
#include "table/kit/gesture_recognizer.h"

#include <array>

using engine::Point;
using engine::Touch;

namespace {

constexpr char kTimeoutKey[] = "GestureRecognizerTimeoutKey";

constexpr auto touchColors = std::to_array<engine::Color>({{255, 255, 255},
                                                           {255, 255, 0},
                                                           {0, 255, 0},
                                                           {0, 0, 255},
                                                           {255, 0, 0},
                                                           {255, 0, 255},
                                                           {0, 0, 0},
                                                           {255, 128, 0},
                                                           {166, 166, 166},
                                                           {128, 77, 179}});

}  // namespace

bool nodeContainsThePoint(const engine::Node& node, Point point) {
    return node.containsScreenPoint(point);
}

GestureRecognizer::GestureRecognizer(unsigned fingers, float timeoutSeconds)
    : fingers(fingers), timeoutSeconds(timeoutSeconds) {
    // Touches are not swallowed by default, so a recognizer can lie over other nodes that want
    // them too.
    addTouchListener(false);
    startUpdates();
}

void GestureRecognizer::addTouchListener(bool swallow) {
    // Ending and cancelling differ only in the handler. The call through the member pointer is
    // still virtual and reaches the subclass.
    const auto lifting = [this](void (GestureRecognizer::*handler)(const Touch&)) {
        return [this, handler](const Touch& touch) {
            if (!accepts(touch)) return;
            resetDebugNode();
            (this->*handler)(touch);
        };
    };
    setTouchListener({.began =
                          [this](const Touch& touch) {
                              if (!accepts(touch)) return false;
                              addDebugPoint(touch);
                              // The subclass decides by its result whether the touch is taken.
                              return onTouchBegan(touch);
                          },
                      .moved =
                          [this](const Touch& touch) {
                              if (!accepts(touch)) return;
                              addDebugPoint(touch);
                              onTouchMoved(touch);
                          },
                      .ended = lifting(&GestureRecognizer::onTouchEnded),
                      .cancelled = lifting(&GestureRecognizer::onTouchCancelled),
                      .swallows = swallow});
}

void GestureRecognizer::setSize(engine::Size size) {
    // Without this the next update would put the parent's size back.
    fillParent = false;
    Node::setSize(size);
}

void GestureRecognizer::update(float) {
    if (!fillParent || !parent() || parent()->size() == size()) return;
    // The Node version is called on purpose: the override above would clear fillParent and end the
    // following after one change.
    Node::setSize(parent()->size());
    resetDebugNode();
}

bool GestureRecognizer::isTouchInNode(const Touch& touch) const {
    // A finger already tracked still counts outside the area, so a drag may leave the node and be
    // followed to its end.
    return nodeContainsThePoint(*this, touch.location) || touches.contains(touch.id);
}

Point GestureRecognizer::mean(const Fingers& positions) {
    Point sum;
    for (const auto& [id, position] : positions) sum = sum + position;
    // No positions give the default point instead of a division by zero; (0, 0) and (10, 20) give
    // (5, 10).
    return positions.empty() ? sum : sum * (1.0f / positions.size());
}

void GestureRecognizer::scheduleTimeout(std::function<void()> timeout) {
    scheduleOnce(kTimeoutKey, timeoutSeconds, std::move(timeout));
}

void GestureRecognizer::cancelTimeout() {
    unschedule(kTimeoutKey);
}

void GestureRecognizer::setDebugMode(bool on, unsigned flags) {
    // Stored before addDebugArea, which reads the flags. Turning debugging on again only changes
    // them and keeps the canvas.
    debugFlags = on ? flags : 0;
    if (on && !debugNode) {
        debugNode = add<engine::Canvas>();
        addDebugArea();
    } else if (!on && debugNode) {
        // The pointer is emptied as the canvas is removed, so later drawing calls find none.
        std::exchange(debugNode, nullptr)->removeFromParent();
    }
}

void GestureRecognizer::resetDebugNode() {
    // Clearing wipes the touch dots as well, and only the area is drawn again.
    if (debugNode) debugNode->clear();
    addDebugArea();
}

void GestureRecognizer::addDebugArea() {
    if (!debugNode || !(debugFlags & kDebugArea)) return;
    const engine::Size area = boundingBox().size;
    const engine::Color outline = engine::kRed.withAlpha(128);
    // Drawn from the node's own origin; only the size of the bounding box is used.
    debugNode->addBox({{}, area}, engine::kRed.withAlpha(51), 4, outline);
    debugNode->addDot(area.center(), 3, outline);
}

void GestureRecognizer::addDebugPoint(const Touch& touch) {
    if (!debugNode || !(debugFlags & kDebugTouches)) return;
    // The inverse transform brings the screen position into the node's own space. Colours repeat
    // after ten ids, so id 12 looks like id 2.
    debugNode->addDot(toScreen().inverse()(touch.location), 2,
                      touchColors[touch.id % touchColors.size()]);
}
