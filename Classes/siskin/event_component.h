// The heuristic player's picture of the table is made of small components. Each follows the
// messages that its own seat receives and answers a few narrow questions.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/action.h"

namespace mahjong {

class EventComponentLeaf {
public:
    virtual ~EventComponentLeaf() = default;
    virtual std::shared_ptr<EventComponentLeaf> clone() const = 0;

    // Runs the handler named like the message's type. A field that the handler needs and the
    // message lacks throws std::bad_optional_access.
    virtual void receive(const Action& message);

    std::optional<int> id;  // the own seat, from "start_game"

protected:
    bool is_own(const Action& message) const { return message.actor == id; }

    virtual void hello(const Action&) {}
    virtual void start_game(const Action&) {}
    virtual void start_kyoku(const Action&) {}
    virtual void tsumo(const Action&) {}
    virtual void dahai(const Action&) {}
    virtual void reach(const Action&) {}
    virtual void reach_accepted(const Action&) {}
    virtual void pon(const Action& message) { call(message); }
    virtual void chi(const Action& message) { call(message); }
    virtual void ankan(const Action& message) { call(message); }
    virtual void daiminkan(const Action& message) { call(message); }
    virtual void kakan(const Action&) {}
    virtual void dora(const Action&) {}
    virtual void hora(const Action&) {}
    virtual void ryukyoku(const Action&) {}
    virtual void end_kyoku(const Action&) {}
    virtual void end_game(const Action&) {}

    // Any of the four calls that lay down tiles from a hand, for those who treat them alike.
    virtual void call(const Action&) {}
};

// A component that owns others. They get each message first, in the order in which they were
// added, so that its own handlers find them up to date.
class UseEventComponent : public EventComponentLeaf {
public:
    void receive(const Action& message) override;

    // Stores a clone of the leaf, and returns it.
    template <typename Leaf>
    std::shared_ptr<Leaf> add_component(const Leaf& leaf) {
        components.push_back(leaf.clone());
        return std::static_pointer_cast<Leaf>(components.back());
    }

private:
    std::vector<std::shared_ptr<EventComponentLeaf>> components;
};

// Gives a component its clone(). The clone of a composite shares the original's components.
template <typename Self, typename Base = EventComponentLeaf>
class Component : public Base {
public:
    std::shared_ptr<EventComponentLeaf> clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace mahjong
