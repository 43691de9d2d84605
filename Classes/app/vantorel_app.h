// The game as the engine runs it: start-up, up to the title screen.
#pragma once

#include "engine/application.h"

class VantorelApp : public engine::Application {
public:
    static constexpr const char* kTitle = "Vantorel";  // on the window and on a failure's box

    ~VantorelApp() override;

    engine::ViewSettings viewSettings() const override;
    // Throws std::runtime_error when the package lacks a file that the game can't do without.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    void loadLanguageFile();
    void setSQLSettings();
    // The last sound to be loaded brings up the title screen.
    void loadSounds();
    void loadTextureAtlas();
    // 0, or -1 when there will be no advertising.
    int initFirebase();
};
