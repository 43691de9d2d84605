// Hands the user's input to the nodes on show, from the last drawn to the first.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace engine {

class InputRouter {
public:
    // `root` gives the tree that takes input at the moment, or null.
    explicit InputRouter(std::function<Node*()> root) : root_(std::move(root)) {}

    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void cancelTouches();
    // Without telling the nodes that claimed them.
    void forgetTouches() { contacts_.clear(); }
    void wheelTurned(Point location, float notches);
    void backKeyReleased();
    void textEdited(const TextEvent& event);
    // Where typed text would go, if anywhere.
    std::optional<Rect> textArea() const;

private:
    struct Contact {
        Touch last;
        std::vector<std::weak_ptr<Node>> claimants;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    std::vector<std::shared_ptr<Node>> receivers(std::optional<Point> location = {}) const;
    std::shared_ptr<Node> textReceiver() const;
    bool isListening(const Node& node) const;
    void deliver(const Contact& contact, Handler handler) const;

    std::function<Node*()> root_;
    std::map<int, Contact> contacts_;
};

}  // namespace engine
