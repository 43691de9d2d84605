// A table that hosts a real game against real computer players, on walls that a seed decides.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "support/recording_menus.h"
#include "support/screen_driver.h"
#include "table/kyoku_scene.h"

namespace support {

class HostedGame {
public:
    // The database must hold the user "Aiko" and the settings. The user takes seat `seed` mod 4,
    // and is dealt hands that invite calls and wins.
    HostedGame(ScreenDriver& screen, Protocol protocol, unsigned seed);
    ~HostedGame();

    // Null once the table has been left.
    std::shared_ptr<KyokuScene> table() const { return table_.lock(); }
    // Whether the referee has announced the end of the game, having accepted every answer.
    bool finished() const { return taken_.contains("end_game"); }
    // The types of the events that the table has taken; the user's own also as "own <type>".
    const std::set<std::string>& taken() const { return taken_; }
    // The first event after which the sprites were not the referee's tiles, or empty.
    const std::string& mismatch() const { return mismatch_; }

    RecordingMenus menus;

private:
    class Watcher;
    struct Referee;

    void arrange(mahjong::ServerSettings& settings, unsigned seed);
    void compareAfter(const mahjong::Action& event);

    ScreenDriver& screen_;
    std::shared_ptr<Referee> referee_;
    std::weak_ptr<KyokuScene> table_;
    std::set<std::string> taken_;
    std::string mismatch_;
};

}  // namespace support
