/*
 * Builds a game from the settings, hangs the event handler and the recorder on it, and then runs
 * it in play().
 */
#include "net/play_game.h"

#include "game/active_game.h"
#include "net/game_recorder.h"

namespace mahjong {
namespace {

void configure(ActiveGame& game, const ServerSettings& settings) {
    game.game_type = settings.game_type;
    game.game_speed = settings.game_speed;
    game.aka_ari = settings.aka_ari;
    game.time_limit = settings.time_limit;
    game.training_mode = settings.training_mode;
}

}  // namespace

void play_game(const Players& players, const ServerSettings& settings, GameVenue venue,
               const std::function<void(GameResult)>& decided) {
    const auto game = ActiveGame::create(players, settings.dealing);
    configure(*game, settings);
    game->on_actionf([&](const Action& event) {
        game->dump_action(event);
        if (settings.observer) settings.observer(*game, event);
        if (event.is("end_game")) decided(on_game_succeed(*game, players));
    });

    const GameRecorder recorder(*game, settings, venue);
    // Set before play(), so that the id is in place when the handler makes the result at
    // "end_game". A network game keeps the id it was created with.
    if (venue == GameVenue::Local) game->game_id = recorder.stamp();
    game->play();
}

}  // namespace mahjong
