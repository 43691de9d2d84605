// The scene graph. A node owns its children, timers, animations and listeners; they run only while
// it hangs in the running scene. All of it belongs to the engine thread.
//
// Nodes are made with std::make_shared or add<T>(), and a constructor may build the whole subtree.
// A removed node lives until the end of the frame, so a callback may capture `this`, remove the
// node and go on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation.h"
#include "engine/geometry.h"
#include "engine/input.h"

namespace engine {

class Painter;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. A child that has a parent moves here; a null child is ignored.
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int localZ);
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    // Also stops the timers and animations of the node and of everything below it.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    bool isWithin(const Node& ancestor) const;
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    template <class T = Node>
    std::shared_ptr<T> childByTag(int tag) const {
        return std::dynamic_pointer_cast<T>(findChild(tag));
    }

    // Placement: the anchor, a fraction of the size, stands at the position in the parent's space.
    // Children are placed from the lower left corner.
    void setPosition(Point position) { position_ = position; }
    Point position() const { return position_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Point anchor() const { return anchor_; }
    virtual void setSize(Size size) { size_ = size; }
    Size size() const { return size_; }
    void setScale(float scale) { scale_ = scale; }
    float scale() const { return scale_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    float rotation() const { return rotation_; }
    Transform toParent() const;
    Transform toScreen() const;
    Rect boundingBox() const { return toParent()(Rect{{}, size_}); }  // in the parent's space
    Rect screenBox() const { return toScreen()(Rect{{}, size_}); }
    bool containsScreenPoint(Point point) const;

    // Drawing order. Siblings go by local z, then by the order they were added; those below zero
    // come before their parent. Global z outranks the tree and is not inherited.
    void setLocalZ(int z) { localZ_ = z; }
    int localZ() const { return localZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }
    int globalZ() const { return globalZ_; }

    // Visibility and opacity reach the children; the colour, which multiplies a picture, does not.
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t opacity() const { return opacity_; }
    void setColor(Color color) { color_ = color; }
    Color color() const { return color_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }
    bool clipsChildren() const { return clipsChildren_; }

    // Time. A frame plays animations, then fires timers, then calls update(), parents first.
    void startUpdates() { updates_ = true; }
    void stopUpdates() { updates_ = false; }
    bool isUpdating() const { return updates_; }
    // A timer replaces the one of the same key. `tick` is given the seconds since its last call, in
    // whole intervals.
    void schedule(std::string key, float interval, std::function<void(float)> tick);
    void scheduleOnce(std::string key, float delay, std::function<void()> function);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void run(Animation animation);
    void stopAnimations();
    bool isAnimating() const { return !animations_.empty(); }

    // Input.
    void setTouchListener(TouchListener listener);
    // Keeps every touch and the wheel from whatever is drawn before this node.
    void blockTouches();
    // Every listening node of the running scene hears the release of the back key (Escape).
    void onBackKey(std::function<void()> handler) { backKeyHandler_ = std::move(handler); }
    // The last drawn of the listening nodes gets what is typed.
    void onText(std::function<void(const TextEvent&)> handler) {
        textHandler_ = std::move(handler);
    }
    // These reach the nodes now below this one: a panel added after the pause is not paused.
    void pauseInput() { setInputPaused(true); }
    void resumeInput() { setInputPaused(false); }
    bool isInputPaused() const { return inputPaused_; }

protected:
    // Once per frame, after startUpdates().
    virtual void update(float /*seconds*/) {}
    // Paints the node's own picture in its own space.
    virtual void draw(Painter&) {}

private:
    friend class Stage;
    friend class InputRouter;
    struct Timer;

    std::shared_ptr<Node> findChild(int tag) const;
    std::shared_ptr<Node> detach();
    void stopActivity();
    void setInputPaused(bool paused);
    void advanceAnimations(float seconds);
    void advanceTimers(float seconds);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    int tag_ = -1;

    Point position_;
    Point anchor_;
    Size size_;
    float scale_ = 1;
    float rotation_ = 0;
    int localZ_ = 0;
    int globalZ_ = 0;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool clipsChildren_ = false;

    bool updates_ = false;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Animation>> animations_;

    bool inputPaused_ = false;
    std::shared_ptr<const TouchListener> touchListener_;
    std::function<void()> backKeyHandler_;
    std::function<void(const TextEvent&)> textHandler_;
};

// A node as large as the screen, to group things on.
class Layer : public Node {
public:
    Layer() { Node::setSize(kVisibleSize); }
};

// The root of a screen.
class Scene : public Layer {};

}  // namespace engine
