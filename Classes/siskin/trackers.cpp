/*
 * Each component builds its own small state from the table's messages and answers queries from
 * that alone. Except for the scores, start_kyoku sets the state afresh, so it must come before the
 * other messages of a hand.
 */
#include "siskin/trackers.h"

#include <algorithm>

#include "game/tile_lists.h"

namespace mahjong {

void CFuro::call(const Action& message) {
    if (!is_own(message)) return;
    Action furo = Action::Builder().type(*message.type).consumed(message.consumed.value()).build();
    if (!message.is("ankan")) furo.pai = message.pai.value();
    furos.push_back(std::move(furo));
}

void CFuro::kakan(const Action& message) {
    if (!is_own(message)) return;
    const Pai added = message.pai.value();
    for (Action& furo : furos) {
        // The type is tested first because a closed kan has no `pai` to read. Comparing by kind
        // lets a red five join a pon of plain fives.
        if (furo.is("pon") && furo.pai->same_kind(added)) {
            furo.type = "kakan";
            furo.consumed->push_back(added);
        }
    }
}

bool Dora::is_dora(Pai pai, Pai marker) {
    return next_pai(marker).same_kind(pai);
}

// Equal indicators each count, so two of them make the tile worth 2.
int Dora::count(Pai pai) const {
    return static_cast<int>(
        std::ranges::count_if(dora_markers, [&](Pai marker) { return is_dora(pai, marker); }));
}

void Dora::start_kyoku(const Action& message) {
    dora_markers = {message.dora_marker.value()};
}

void Dora::dora(const Action& message) {
    dora_markers.push_back(message.dora_marker.value());
}

void PaiCount::start_kyoku(const Action& message) {
    counts.fill(4);
    for (const Pai pai : message.tehais.value().at(id.value())) see(pai);
}

void PaiCount::tsumo(const Action& message) {
    if (is_own(message)) see(message.pai.value());
}

void PaiCount::dahai(const Action& message) {
    // An own discard was already seen when it was dealt or drawn.
    if (!is_own(message)) see(message.pai.value());
}

void PaiCount::call(const Action& message) {
    if (is_own(message)) return;
    // The called tile was counted earlier, so another seat's pon takes 1 for the discard and 2
    // here, leaving 1 of 4.
    for (const Pai pai : message.consumed.value()) see(pai);
}

void Progress::start_kyoku(const Action& message) {
    kyoku = message.kyoku.value();
    honba = message.honba.value();
    kyotaku = message.kyotaku.value();
}

std::string Score::scoresToString() const {
    std::string text;
    for (const int score : scores) text += std::to_string(score) + ' ';
    return text;
}

int Yakuhai::count(Pai pai) const {
    static const std::vector<Pai> dragons = Pais::SANGENPAIS();
    // Until both winds are known only the dragons count.
    return count_kind(dragons, pai.id) +
           (bakaze && jikaze ? (pai == *bakaze) + (pai == *jikaze) : 0);
}

void Yakuhai::start_kyoku(const Action& message) {
    bakaze = message.bakaze.value();
    jikaze = Pais::FONPAIS().at(PublicState::distance(id, message.oya));
}

}  // namespace mahjong
