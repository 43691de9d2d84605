// An invisible node that covers its parent and turns the touches on it into one kind of gesture.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/canvas.h"

enum class GestureStatus { POSSIBLE, RECOGNIZED, FAILED, BEGAN, CHANGED };

bool nodeContainsThePoint(const engine::Node& node, engine::Point point);

class GestureRecognizer : public engine::Node {
public:
    enum DebugFlag : unsigned { kDebugArea = 1, kDebugTouches = 2 };

    // A size of its own stops the node from following its parent's.
    void setSize(engine::Size size) override;
    void setFillParentEnabled(bool fill) { fillParent = fill; }
    void setSwallowTouches(bool swallow) { addTouchListener(swallow); }

    void setDebugMode(bool on, unsigned flags);
    bool isDebugModeEnabled() const { return debugNode != nullptr; }
    void resetDebugNode();

    bool enabled = true;
    GestureStatus status = GestureStatus::POSSIBLE;
    engine::Point location;  // on the screen, where the last gesture was recognised

protected:
    using Fingers = std::map<int, engine::Point>;

    explicit GestureRecognizer(unsigned fingers, float timeoutSeconds = 0);

    virtual bool onTouchBegan(const engine::Touch& touch) = 0;
    virtual void onTouchMoved(const engine::Touch& touch) = 0;
    virtual void onTouchEnded(const engine::Touch& touch) = 0;
    virtual void onTouchCancelled(const engine::Touch& touch) = 0;

    void update(float seconds) override;
    bool isTouchInNode(const engine::Touch& touch) const;
    static engine::Point mean(const Fingers& positions);
    // At most one timeout is pending.
    void scheduleTimeout(std::function<void()> timeout);
    void cancelTimeout();

    const unsigned fingers;
    const float timeoutSeconds;
    Fingers touches;  // those followed in the current gesture

private:
    void addTouchListener(bool swallow);
    bool accepts(const engine::Touch& touch) const { return enabled && isTouchInNode(touch); }
    void addDebugArea();
    void addDebugPoint(const engine::Touch& touch);

    bool fillParent = true;
    unsigned debugFlags = 0;
    std::shared_ptr<engine::Canvas> debugNode;
};
