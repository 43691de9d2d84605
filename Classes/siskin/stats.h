// After each hand, one line on the heuristic player's own play, for whoever studies its habits:
// riichi in this hand, melds in this hand, has won in this game, has dealt in in this game.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "siskin/trackers.h"

namespace mahjong {

class SiskinStats : public Component<SiskinStats, UseEventComponent> {
public:
    static constexpr const char* DEFAULT_FILE = "stats.txt";

    // With an empty path nothing is written.
    explicit SiskinStats(std::filesystem::path file = DEFAULT_FILE) : file(std::move(file)) {}

private:
    void hora(const Action& message) override;
    void end_kyoku(const Action& message) override;

    std::filesystem::path file;
    std::shared_ptr<Reach> own_reach = add_component(Reach());
    std::shared_ptr<CFuro> furo = add_component(CFuro());
    std::shared_ptr<Score> score = add_component(Score());
    std::optional<int> agari_points, hoju_points;
};

}  // namespace mahjong
