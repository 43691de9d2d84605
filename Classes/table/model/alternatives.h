// The call buttons, and which answer each stands for.
#pragma once

#include "core/action.h"

enum class Alternatives {
    Tsumo,
    Ron,
    Reach,
    Pass,
    Pon,
    Chi,
    OwnKan,   // A closed or added kan on the own turn.
    OpenKan,  // A kan on another seat's discard.
};

namespace table {

// The catalogue key of the button's word.
const char* wordOf(Alternatives button);

// Whether the button lays down tiles of the hand, so that there may be several ways to do it.
bool takesTiles(Alternatives button);

// The button that gives `advice` as the answer to `event`; Pass when there is none.
Alternatives airesponse2NakiType(const mahjong::Action& advice, const mahjong::Action& event);

}  // namespace table
