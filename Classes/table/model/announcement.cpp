#include "table/model/announcement.h"

namespace table {

std::optional<Announcement> announcementOf(const mahjong::Action& event) {
    const auto& type = event.type;
    if (type == "daiminkan" || type == "kakan" || type == "ankan") return {{"Kan", "kan_m.wav"}};
    if (type == "hora" && event.actor == event.target) return {{"Tsumo", "tsumo_m.wav"}};
    if (type == "hora") return {{"Ron", "ron_m.wav"}};
    if (type == "ryukyoku") return {{"Draw", nullptr}};
    if (type == "chi") return {{"Chi", "chi_m.wav"}};
    if (type == "pon") return {{"Pon", "pon_m.wav"}};
    if (type == "reach") return {{"Reach", "riichi_m.wav"}};
    return std::nullopt;
}

const char* clickOf(const mahjong::Action& event) {
    const auto& type = event.type;
    if (type == "dahai" || type == "kakan") return "pai_click.wav";
    const bool meld = type == "chi" || type == "pon" || type == "daiminkan" || type == "ankan";
    return meld ? "naki_click.wav" : nullptr;
}

}  // namespace table
