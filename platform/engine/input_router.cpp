/*
 * Passes each input event to the nodes that can take it, going from the last drawn to the first. A
 * touch that goes down is stored under its id with the nodes that claimed it, and its later events
 * go to those alone, wherever the finger is. Handlers may change the tree, so nodes are held by
 * shared pointers during a round and mostly checked again before they are called.
 */
#include "engine/input_router.h"

#include <algorithm>
#include <ranges>

#include "engine/draw_order.h"

namespace engine {

void InputRouter::touchBegan(const Touch& touch) {
    // An id that goes down again without having ended is cancelled first; emplace() below would
    // otherwise keep the old contact.
    if (auto unfinished = contacts_.extract(touch.id)) {
        deliver(unfinished.mapped(), &TouchListener::cancelled);
    }
    Contact contact{touch, {}};
    for (const auto& node : receivers(touch.location)) {
        // The copy keeps the listener alive if its own handler replaces it.
        const auto listener = node->touchListener_;
        if (!listener || !listener->began || !isListening(*node) || !listener->began(touch))
            continue;
        contact.claimants.push_back(node);
        if (listener->swallows) break;
    }
    contacts_.emplace(touch.id, std::move(contact));
}

void InputRouter::touchMoved(const Touch& touch) {
    const auto found = contacts_.find(touch.id);
    if (found == contacts_.end()) return;
    found->second.last = touch;
    deliver(found->second, &TouchListener::moved);
}

void InputRouter::touchEnded(const Touch& touch) {
    // Taken out of the map before the handlers run, so they can't meet the contact again.
    if (auto found = contacts_.extract(touch.id)) {
        found.mapped().last = touch;
        deliver(found.mapped(), &TouchListener::ended);
    }
}

void InputRouter::cancelTouches() {
    for (const auto& [id, contact] : std::exchange(contacts_, {})) {
        deliver(contact, &TouchListener::cancelled);
    }
}

void InputRouter::deliver(const Contact& contact, Handler handler) const {
    for (const auto& claimant : contact.claimants) {
        const auto node = claimant.lock();
        if (!node) continue;
        const bool listening = isListening(*node);
        // A node that has been paused or has left the tree hears no moves, and the end of its
        // touch reaches it as a cancellation.
        if (!listening && handler == &TouchListener::moved) continue;
        const auto listener = node->touchListener_;
        const auto& function = (*listener).*(listening ? handler : &TouchListener::cancelled);
        if (function) function(contact.last);
    }
}

void InputRouter::wheelTurned(Point location, float notches) {
    for (const auto& node : receivers(location)) {
        const auto listener = node->touchListener_;
        if (listener && listener->wheel && listener->wheel(location, notches)) return;
    }
}

void InputRouter::backKeyReleased() {
    for (const auto& node : receivers()) {
        const auto handler = node->backKeyHandler_;
        if (handler && isListening(*node)) handler();
    }
}

void InputRouter::textEdited(const TextEvent& event) {
    // Calls a copy, as the handler may replace itself while it runs.
    if (const auto node = textReceiver()) std::function(node->textHandler_)(event);
}

std::optional<Rect> InputRouter::textArea() const {
    const auto node = textReceiver();
    return node ? std::optional(node->screenBox()) : std::nullopt;
}

std::shared_ptr<Node> InputRouter::textReceiver() const {
    for (const auto& node : receivers()) {
        if (node->textHandler_) return node;
    }
    return nullptr;
}

// Owning, because any handler may remove any node.
std::vector<std::shared_ptr<Node>> InputRouter::receivers(std::optional<Point> location) const {
    std::vector<std::shared_ptr<Node>> nodes;
    Node* const root = root_();
    if (!root) return nodes;
    const std::vector<PlacedNode> order = inDrawOrder({root});
    for (const auto& [node, placement] : order | std::views::reverse) {
        // Keys and text have no location, so they also reach nodes that are clipped out of sight.
        const bool clippedAway = location && placement.clip && !placement.clip->contains(*location);
        const bool hasHandler = node->touchListener_ || node->backKeyHandler_ || node->textHandler_;
        if (hasHandler && !node->inputPaused_ && !clippedAway) {
            nodes.push_back(node->shared_from_this());
        }
    }
    return nodes;
}

bool InputRouter::isListening(const Node& node) const {
    const Node* const root = root_();
    return root && !node.inputPaused_ && node.isWithin(*root);
}

}  // namespace engine
