/*
 * Lets a test steer each seat with a queue of wishes and read back what happened. For each view a
 * seat tries only the wish at the head of its queue and falls back on LocalTsumogiri when that
 * can't be granted, so a wish whose chance never comes holds back those behind it. The game
 * collects its events through a callback, and events_of() and story() are drawn from them.
 */
#include "support/scripted_seat.h"

#include <algorithm>
#include <cctype>

#include "core/util.h"

namespace support {

using namespace mahjong;

ScriptedSeat::ScriptedSeat(const std::string& wishes) {
    for (const std::string& wish : Util::split(wishes, ' ')) wishes_.push_back(wish);
}

Action ScriptedSeat::respond_to_action(const Action& view) {
    views.push_back(view);
    const std::optional<Action> answer =
        wishes_.empty() ? std::nullopt : grant(wishes_.front(), view);
    if (!answer) return LocalTsumogiri::respond_to_action(view);
    wishes_.pop_front();
    return *answer;
}

std::optional<Action> ScriptedSeat::grant(const std::string& wish, const Action& view) const {
    const bool must_act = is_own_draw(view) || owes_discard(view);
    const std::vector<Action> offers = view.possible_actions.value_or(std::vector<Action>{});
    // With "pon 5mr", the lower-case "pon" waits for an offer of that type; "5mr" starts with a
    // digit, so it becomes a discard once the seat must act.
    if (wish.starts_with('{')) {
        if (must_act || !offers.empty()) return Action::from_json(wish);
    } else if (std::islower(wish.front())) {
        const auto offer = std::ranges::find(offers, wish, &Action::type);
        if (offer != offers.end()) return *offer;
    } else if (must_act) {
        return discard_action(Pai(wish), false);
    }
    return std::nullopt;
}

ScriptedGame::ScriptedGame(std::vector<WallScript> hands, const Wishes& wishes) {
    for (int index = 0; index < SEAT_COUNT; ++index) {
        seats.push_back(std::make_shared<ScriptedSeat>(wishes[index]));
        seats.back()->name = std::string(1, static_cast<char>('A' + index));
    }
    // The count is read before the scripts are moved into the dealing below.
    const GameType type = hands.size() == 1 ? ONE_HAND : EAST_ROUND;
    game = ActiveGame::create({seats.begin(), seats.end()}, scripted_dealing(std::move(hands)));
    game->game_type = type;
    // The callback holds this object's address, so the object must stay where it is while the game
    // runs.
    game->on_responsesf([this](const Action& event, std::ofstream&) { events.push_back(event); });
}

std::vector<Action> ScriptedGame::events_of(std::string_view type) const {
    std::vector<Action> found = events;
    std::erase_if(found, [type](const Action& event) { return !event.is(type); });
    return found;
}

std::string ScriptedGame::story() const {
    std::string text;
    for (std::size_t i = 2; i < events.size(); ++i) {
        text += *events[i].type + (events[i].actor ? std::to_string(*events[i].actor) : "") + " ";
    }
    return text;
}

}  // namespace support
