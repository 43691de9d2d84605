// The name dialog: asks for the user's name, once for each kind of game, and stores it as the
// device's own player.
#pragma once

#include <memory>

#include "engine/edit_box.h"
#include "table/kit/look.h"
#include "table/model/game_kind.h"

class ModalLayer final : public look::Panel {
public:
    // "OK" calls `named` once there is an own player. With the field empty it closes the dialog.
    ModalLayer(Protocol protocol, look::Action named);

private:
    enum class Entry { Stored, Missing, Refused };

    Entry storeName();
    void editBoxReturn();
    void menuCloseCallback();

    const bool network_;
    look::Action named_;
    std::shared_ptr<engine::EditBox> editBox_;
    std::shared_ptr<engine::Label> notice_;
};
