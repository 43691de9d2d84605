/*
 * Gives the call buttons their words and turns an advised action back into a button, without any
 * state.
 */
#include "table/model/alternatives.h"

#include <array>

namespace table {

const char* wordOf(Alternatives button) {
    // Indexed by the enum's value, so both must keep the same order; OwnKan (6) and OpenKan (7)
    // share a word.
    constexpr std::array kWords = {"Tsumo", "Ron", "Reach", "Pass", "Pon", "Chi", "Kan", "Kan"};
    return kWords.at(static_cast<size_t>(button));
}

bool takesTiles(Alternatives button) {
    return button == Alternatives::Pon || button == Alternatives::Chi ||
           button == Alternatives::OwnKan || button == Alternatives::OpenKan;
}

Alternatives airesponse2NakiType(const mahjong::Action& advice, const mahjong::Action& event) {
    if (advice.type == "reach") return Alternatives::Reach;
    if (advice.type == "pon") return Alternatives::Pon;
    if (advice.type == "chi") return Alternatives::Chi;
    if (advice.type == "daiminkan") return Alternatives::OpenKan;
    if (advice.type == "ankan" || advice.type == "kakan") return Alternatives::OwnKan;
    // A "hora" can be either win, so the event decides: Tsumo after a draw, Ron after a discard.
    if (advice.type == "hora" && event.type == "tsumo") return Alternatives::Tsumo;
    if (advice.type == "hora" && event.type == "dahai") return Alternatives::Ron;
    return Alternatives::Pass;
}

}  // namespace table
