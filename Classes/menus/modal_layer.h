// The name dialog: asks for the user's name, once for each kind of game, and stores it as the
// device's own player. It asks again for a name that a host has refused.
#pragma once

#include <memory>

#include "engine/edit_box.h"
#include "net/wire.h"
#include "table/kit/look.h"
#include "table/model/game_kind.h"

class ModalLayer final : public look::Panel {
public:
    // "OK" calls `named` once there is an own player. With the field empty it closes the dialog.
    ModalLayer(Protocol protocol, look::Action named);
    // For a name in place of the own player's, which a line says `why` can't be used. The back key
    // and the back button close the dialog, and the old name stays.
    ModalLayer(Protocol protocol, look::Action named, net::NameRefusal why);

private:
    enum class Entry { Stored, Missing, Refused };

    Entry storeName();
    void editBoxReturn();
    void menuCloseCallback();

    const bool network_;
    look::Action named_;
    bool replacing_ = false;
    std::shared_ptr<engine::EditBox> editBox_;
    std::shared_ptr<engine::Label> notice_;
};
