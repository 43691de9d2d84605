// A message's `type` text as a value to switch on.
#pragma once

#include "core/action.h"

namespace mahjong {

enum class ActionType {
    Tsumo,
    Dahai,
    None,
    Chi,
    Pon,
    Daiminkan,
    Ankan,
    Kakan,
    Reach,
    ReachAccepted,
    Dora,
    Hora,
    Ryukyoku,
    StartKyoku,
    EndKyoku,
    StartGame,
    EndGame,
    Hello,
    Error,
    Log,
    Other,  // any other text, or no type at all
};

ActionType type_of(const Action& action);

// The answer that passes.
Action none_action();

constexpr bool is_kan(ActionType type) {
    return type == ActionType::Daiminkan || type == ActionType::Ankan || type == ActionType::Kakan;
}

constexpr bool takes_discard(ActionType type) {
    return type == ActionType::Chi || type == ActionType::Pon || type == ActionType::Daiminkan;
}

constexpr bool is_call(ActionType type) {
    return takes_discard(type) || is_kan(type);
}

}  // namespace mahjong
