#include "net/play_game.h"

#include <fmt/chrono.h>

#include <ctime>
#include <filesystem>

#include "base/files.h"
#include "base/trace.h"
#include "game/game_log.h"

namespace mahjong {
namespace {

void configure(ActiveGame& game, const ServerSettings& settings) {
    game.game_type = settings.game_type;
    game.game_speed = settings.game_speed;
    game.aka_ari = settings.aka_ari;
    game.time_limit = settings.time_limit;
    game.training_mode = settings.training_mode;
    game.on_actionf([&game, observer = settings.observer](const Action& event) {
        game.dump_action(event);
        if (observer) observer(game, event);
    });
}

// Null for a game that is not logged. The folder is made either way, for the list of replays.
std::shared_ptr<GameLogWriter> open_log(const std::string& stamp, const ServerSettings& settings,
                                        GameVenue venue) {
    const auto folder = base::writableFolder() / (venue == GameVenue::Local ? "local" : "network");
    std::filesystem::create_directories(folder);

    const int training = settings.training_mode;
    if (settings.write_replays != 1 || (training != 0 && training != 1)) return nullptr;
    return std::make_shared<GameLogWriter>(folder /
                                           (stamp + (training ? "_training" : "") + ".mjson"));
}

}  // namespace

std::shared_ptr<ActiveGame> play_game(const Players& players, const ServerSettings& settings,
                                      GameVenue venue) {
    const auto game = ActiveGame::create(players, settings.dealing);
    configure(*game, settings);

    const auto stamp = fmt::format("{:%Y-%m-%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    if (venue == GameVenue::Local) game->game_id = stamp;
    const auto log = open_log(stamp, settings, venue);
    if (log) {
        game->zlog = log;
        game->zon_responsesf(Game::zwrite_action);
    }

    game->play();
    // A full disk costs the replay, not the result.
    if (log && !log->close()) base::trace("The game log {} could not be written", stamp);
    return game;
}

}  // namespace mahjong
