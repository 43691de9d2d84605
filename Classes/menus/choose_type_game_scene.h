// The mode menu: a network game or a local one.
#pragma once

#include <memory>

#include "table/kit/look.h"

class ChooseTypeGameScene : public look::Screen {
public:
    // `first` is true when the title screen hands over. The consent answer changes nothing here.
    ChooseTypeGameScene(bool first, bool consent);
    static std::shared_ptr<ChooseTypeGameScene> createScene(bool first, bool consent) {
        return std::make_shared<ChooseTypeGameScene>(first, consent);
    }

private:
    static void goToNetworkGameScene();
    static void goToSinglePlayerGameScene();
};
