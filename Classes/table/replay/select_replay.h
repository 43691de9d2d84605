// The list of the recorded local or network games, from which the user picks one to replay.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "table/kit/look.h"
#include "table/table_menus.h"

class SelectReplay : public look::Screen {
public:
    static std::shared_ptr<SelectReplay> createScene(Protocol protocol, TableMenus& menus);
    SelectReplay(Protocol protocol, TableMenus& menus);

    // The logs in the order of their names, which is oldest first. Empty logs are deleted.
    static std::vector<std::filesystem::path> getReplays(Protocol protocol);
};
