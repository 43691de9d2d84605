/*
 * Carries each event through a fixed cycle: the state changes first, then each seat answers from
 * its own view, then the logs run and the answers are checked. Seats can be swapped between or
 * during questions, and the standings are read from the table's ranking.
 */
#include "game/game.h"

#include <algorithm>
#include <stdexcept>

#include "base/trace.h"

namespace mahjong {

Game::Game(Players seated) : players(std::move(seated)) {
    if (players.size() != SEAT_COUNT) throw std::invalid_argument("a game needs four players");
}

Game::~Game() {
    base::trace("Call destructor of Game");
}

std::vector<Action> Game::do_action(const Action& event) {
    update_state(event);
    if (on_action) on_action(event);

    std::vector<Action> answers;
    answers.reserve(SEAT_COUNT);
    for (int index = 0; index < SEAT_COUNT; ++index) {
        // A copy, since the seat may be replaced while it is being asked.
        const std::shared_ptr<Player> player = players[index];
        answers.push_back(player->respond_to_action(action_in_view(event, index, true)));
    }

    if (on_responses) on_responses(event, log_file);
    if (zon_responses) zon_responses(event, zlog);
    // Set before the check, so it names this event even if validation throws. The next cycle, such
    // as the scoring of a win, reads it as the event that was answered.
    previous_action = event;
    validate_responses(answers);
    return answers;
}

void Game::update_state(const Action& event) {
    Table::update_state(event);
    for (const auto& player : players) player->count_event(event, *player);
}

void Game::replace_player(int index, std::shared_ptr<Player> substitute) {
    // Assigns only the Seat part, which leaves the substitute's own Player members alone. The link
    // to the game must be copied before the old player leaves the list.
    static_cast<Seat&>(*substitute) = seat(index);
    substitute->game = players[index]->game;
    players[index] = std::move(substitute);
}

Players Game::ranked_players() const {
    Players ranked;
    for (const int index : ranking()) ranked.push_back(players[index]);
    return ranked;
}

// Goes through the seats from best to worst, so of two with the same name the better place counts.
int Game::rank(const std::string& name) const {
    const auto order = ranking();
    const auto place =
        std::ranges::find_if(order, [&](int index) { return seat(index).name == name; });
    return place == order.end() ? 0 : static_cast<int>(place - order.begin()) + 1;
}

}  // namespace mahjong
