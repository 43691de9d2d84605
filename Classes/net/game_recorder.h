// Writes a served game's log. A log that can't be written costs the replay, never the game.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/game_log.h"
#include "net/game_result.h"
#include "net/server_settings.h"

namespace mahjong {

// Records the game's events while it lives, if the settings ask for that.
class GameRecorder {
public:
    GameRecorder(Game& game, const ServerSettings& settings, GameVenue venue);
    GameRecorder(const GameRecorder&) = delete;
    ~GameRecorder();

    // The time of the game's start, which names the log.
    const std::string& stamp() const { return stamp_; }

private:
    void open(const std::filesystem::path& folder, const std::string& suffix);
    void write(const Action& event);
    void give_up();

    Game& game_;
    const ServerSettings& settings_;
    std::string stamp_;
    std::filesystem::path file_;
    std::shared_ptr<GameLogWriter> log_;
};

}  // namespace mahjong
