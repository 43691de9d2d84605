/*
 * Decides furiten with one shared test, whether a tile completes the hand in any form, so that
 * even a shape without a yaku counts, and kuikae from the tiles of the latest call.
 */
#include "siskin/checkers.h"

#include <algorithm>

#include "core/shanten.h"
#include "game/tile_lists.h"

namespace mahjong {
namespace {

bool completes(const Tehai& tehai, Pai pai) {
    return tehai.shanten_added(pai, true, Shanten::ALL_FORMS) == -1;
}

}  // namespace

void DojunChecker::reset() {
    last_dahai.reset();
    dojun = false;
}

void DojunChecker::dahai(const Action& message) {
    if (is_own(message)) return reset();
    // The held discard is judged only now that a later one proves that it passed; dojun then stays
    // set until reset().
    if (last_dahai && completes(*tehai, *last_dahai)) dojun = true;
    last_dahai = message.pai.value();
}

bool FuritenChecker::check(const Tehai& tehai) const {
    if (furiten_pais.empty()) return false;
    // In riichi the last entry is the very discard that is being decided on.
    const auto end = furiten_pais.end() - (own_reach->check() ? 1 : 0);
    return std::any_of(furiten_pais.begin(), end, [&](Pai pai) { return completes(tehai, pai); });
}

void FuritenChecker::dahai(const Action& message) {
    if (is_own(message) || own_reach->check()) furiten_pais.push_back(message.pai.value());
}

bool KuikaeChecker::check(Pai pai) const {
    return consumed && is_kuikae(*consumed, pai);
}

}  // namespace mahjong
