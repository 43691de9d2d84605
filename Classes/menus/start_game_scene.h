// The title screen. It asks for the advertising consent and gives way to the mode menu.
#pragma once

#include <memory>
#include <optional>

#include "table/kit/look.h"

class StartGameScene : public look::Screen {
public:
    StartGameScene();
    static std::shared_ptr<StartGameScene> createScene();

    // Takes the answer to the consent request.
    void callback(bool consent) { consent_ = consent; }

private:
    void transitionToChooseTypeGameScene();

    std::optional<bool> consent_;
};
