// The ways from one screen to another that more than one screen takes. Each replaces the running
// scene.
#pragma once

#include "table/table_menus.h"

// What the table and the replay viewer are handed to reach the menus and the network panels.
TableMenus& tableMenus();

namespace menus {

void openGameMenu(Protocol protocol);
void openRoleMenu();
void openTable(Mode mode, Protocol protocol);

}  // namespace menus
