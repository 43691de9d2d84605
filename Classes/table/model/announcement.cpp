/*
 * Picks an event's banner, voice and tile click by testing its type from the top down, the first
 * match winning.
 */
#include "table/model/announcement.h"

#include "game/action_type.h"

namespace table {

std::optional<Announcement> announcementOf(const mahjong::Action& event) {
    const auto& type = event.type;
    if (is_kan(type_of(event))) return {{"Kan", "kan_m.wav"}};
    // A self-drawn win names the winner as its own target, so it must be caught before the plain
    // "hora" test below.
    if (type == "hora" && event.actor == event.target) return {{"Tsumo", "tsumo_m.wav"}};
    if (type == "hora") return {{"Ron", "ron_m.wav"}};
    if (type == "ryukyoku") return {{"Draw", nullptr}};
    if (type == "chi") return {{"Chi", "chi_m.wav"}};
    if (type == "pon") return {{"Pon", "pon_m.wav"}};
    if (type == "reach") return {{"Reach", "riichi_m.wav"}};
    return std::nullopt;
}

const char* clickOf(const mahjong::Action& event) {
    if (event.is("dahai") || event.is("kakan")) return "pai_click.wav";
    return is_call(type_of(event)) ? "naki_click.wav" : nullptr;
}

}  // namespace table
