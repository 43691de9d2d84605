// Short ways to write the events of a turn. Several tiles are written "2m 3m".
#pragma once

#include <string>
#include <string_view>

#include "core/action.h"

namespace support::messages {

// The shorter forms feed the longer ones, and all return a builder, so that a caller can add
// fields before build().
inline mahjong::Action::Builder of(const std::string& type) {
    return mahjong::Action::Builder().type(type);
}

inline mahjong::Action::Builder of(const std::string& type, int actor) {
    return of(type).actor(actor);
}

inline mahjong::Action::Builder of(const std::string& type, int actor, std::string_view pai) {
    return of(type, actor).pai(mahjong::Pai(pai));
}

// "?" is the tile of a draw that the player can't see.
inline mahjong::Action tsumo(int actor, std::string_view pai = "?") {
    return of("tsumo", actor, pai).build();
}

// tsumogiri is written even when false, so each discard says whether it was the tile just drawn.
inline mahjong::Action dahai(int actor, std::string_view pai, bool tsumogiri = false) {
    return of("dahai", actor, pai).tsumogiri(tsumogiri).build();
}

// `pai` is the tile taken from `target`, and `consumed` are those laid down with it from the
// caller's hand.
inline mahjong::Action call(const std::string& type, int actor, int target, std::string_view pai,
                            std::string_view consumed) {
    return of(type, actor, pai).target(target).consumed(mahjong::Pai::strToPais(consumed)).build();
}

// All four tiles come from the actor's own hand, so there is neither a target nor a called tile.
inline mahjong::Action ankan(int actor, std::string_view consumed) {
    return of("ankan", actor).consumed(mahjong::Pai::strToPais(consumed)).build();
}

inline mahjong::Action kakan(int actor, std::string_view pai, std::string_view consumed) {
    return of("kakan", actor, pai).consumed(mahjong::Pai::strToPais(consumed)).build();
}

inline mahjong::Action reach(int actor) {
    return of("reach", actor).build();
}

// The legal answer, which lacks the score that the event carries.
inline mahjong::Action win(int actor, int target, std::string_view pai) {
    return of("hora", actor, pai).target(target).build();
}

}  // namespace support::messages
