/*
 * Forwards each message to one owned SGame and exposes the discard scores that the game leaves
 * behind.
 */
#include "SUO/uds_me_suo.h"

#include "SUO/sgame.h"

namespace mahjong {

UDSMeSuo::UDSMeSuo(std::string name, std::string room)
    : game_(std::make_unique<SGame>(std::move(name), std::move(room))) {}

// Defaulted here because the unique_ptr's deleter needs the complete SGame, which the header only
// declares.
UDSMeSuo::~UDSMeSuo() = default;

Action UDSMeSuo::readAction(const Action& action) {
    return action.is("end_game") ? Action() : game_->onAction(action);
}

std::vector<float> UDSMeSuo::getDahaiProb() const {
    return game_->dahai_scores;
}

void UDSMeSuo::clearDahaiProb() {
    game_->dahai_scores.clear();
}

}  // namespace mahjong
