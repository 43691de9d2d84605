// The rows of the player and settings tables. Default values are those of the first run.
#pragma once

#include <string>

inline constexpr double kInitialRating = 1500.0;

// The values of the column "self".
enum class PlayerKind { Computer = 0, Self = 1, Guest = 2 };

struct PlayerRow {
    int id = 0;
    std::string name{};
    PlayerKind self = PlayerKind::Computer;
    double rating = kInitialRating;
    int games_played = 0;

    bool operator==(const PlayerRow&) const = default;
};

// The one row of "settings" (the local game) or of "rsettings" (the network game).
struct Settings {
    int game_type = 1;      // 1 the East round, 2 East and South
    int game_speed = 1;     // the servers pause for 50 ms times this
    int time_percent = 30;  // the time-out slider, 0 to 100
    int aka_ari = 1;
    int naki_ari = 1;
    int auto_hora = 1;
    int write_replays = 1;
    int admob_type = 1;     // 1 banners, 0 an interstitial after each hand
    int training_mode = 0;  // stored for the local game only
    int ai_level = 1;       // stored for the network game only: 0 weak, 1 strong

    bool operator==(const Settings&) const = default;
};

inline constexpr int kInitialSoundVolume = 100;
inline constexpr int kInitialNonpersonalized = 0;
