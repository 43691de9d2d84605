/*
 * Dispatches a message down a tree of components: a composite passes it to its children before its
 * own handler runs, and a type that is not in the table runs no handler.
 */
#include "siskin/event_component.h"

#include <string_view>
#include <utility>

namespace mahjong {

void EventComponentLeaf::receive(const Action& message) {
    using Leaf = EventComponentLeaf;
    using Handler = void (Leaf::*)(const Action&);
    // The commonest first.
    static constexpr std::pair<std::string_view, Handler> handlers[] = {
        {"tsumo", &Leaf::tsumo},
        {"dahai", &Leaf::dahai},
        {"pon", &Leaf::pon},
        {"chi", &Leaf::chi},
        {"reach", &Leaf::reach},
        {"reach_accepted", &Leaf::reach_accepted},
        {"start_kyoku", &Leaf::start_kyoku},
        {"end_kyoku", &Leaf::end_kyoku},
        {"hora", &Leaf::hora},
        {"ryukyoku", &Leaf::ryukyoku},
        {"dora", &Leaf::dora},
        {"ankan", &Leaf::ankan},
        {"kakan", &Leaf::kakan},
        {"daiminkan", &Leaf::daiminkan},
        {"hello", &Leaf::hello},
        {"start_game", &Leaf::start_game},
        {"end_game", &Leaf::end_game},
    };

    // Set before the dispatch, so that a start_game handler can already use is_own(); each
    // component in the tree keeps its own id.
    if (message.type == "start_game") id = message.id.value();
    for (const auto& [type, handler] : handlers) {
        if (message.type == type) return (this->*handler)(message);
    }
}

void UseEventComponent::receive(const Action& message) {
    for (const auto& component : components) component->receive(message);
    EventComponentLeaf::receive(message);
}

}  // namespace mahjong
