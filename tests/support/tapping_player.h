// Plays at the table as a user would: it looks at the screen and taps. It heads for a ready hand
// and takes every win and riichi, so that its games see more than draws.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/screen_driver.h"
#include "table/model/alternatives.h"

class KyokuScene;
class NakiModalLayer;

namespace support {

class TappingPlayer {
public:
    explicit TappingPlayer(ScreenDriver& screen) : screen_(screen) {}

    // Plays, and presses OK on the result screens, until `done` holds. False if it never does.
    [[nodiscard]] bool playUntil(const std::function<bool()>& done);
    // Plays until the table is gone from the stage.
    [[nodiscard]] bool playGame();
    // Makes one move if the screen asks for one.
    void act();

    // Whether to press a chi, pon or kan button. By default, until it has been pressed once.
    std::function<bool(Alternatives)> wantsCall = [this](Alternatives button) {
        return !pressed.contains(button);
    };

    std::set<Alternatives> pressed;
    int redFivesChosen = 0;

private:
    void choose(const NakiModalLayer& chooser);
    void pressButton();
    void discard(const KyokuScene& table);

    ScreenDriver& screen_;
};

}  // namespace support
