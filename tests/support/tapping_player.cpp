/*
 * Turns what is on screen into one move at a time. act() looks at the running scene and the own
 * seat's state, then presses OK, picks a row of tiles, presses a call button or discards;
 * playUntil() repeats it once per step of the driver until its condition holds.
 */
#include "support/tapping_player.h"

#include <algorithm>

#include "base/catalogue.h"
#include "core/hand_shape.h"
#include "table/kyoku_scene.h"
#include "table/naki_modal_layer.h"

namespace support {
namespace {

using mahjong::Pai;

// Keeping the hand ready outweighs all else; short of that, the loneliest tile goes.
int worthKeeping(const table::Tiles& hand, int place) {
    table::Tiles rest = hand;
    rest.erase(rest.begin() + place);
    // The tile with the lowest score is thrown. Beside another 5m, a 6m and a 7m, a 5m earns 3 + 2
    // + 1, plus 100 if the hand isn't ready without it; thirteen neighbours could add only 39.
    int worth = mahjong::is_ready(mahjong::count_kinds(rest)) ? 0 : 100;
    for (const Pai& other : rest) {
        const int apart = std::abs(other.number - hand[place].number);
        if (other.type != hand[place].type || (other.is_honor() && apart > 0)) continue;
        worth += std::max(0, 3 - apart);
    }
    return worth;
}

bool holdsRedFive(const std::shared_ptr<TileRow>& row) {
    return std::ranges::any_of(row->sprites(), [](const auto& tile) { return tile->red; });
}

}  // namespace

bool TappingPlayer::playUntil(const std::function<bool()>& done) {
    return screen_.stepUntil([&] {
        if (done()) return true;
        act();
        return false;
    });
}

bool TappingPlayer::playGame() {
    // A shared pointer here would keep the table alive, and the wait would end only at the time
    // limit.
    const std::weak_ptr<KyokuScene> table = screen_.running<KyokuScene>();
    return !table.expired() && playUntil([&] { return table.expired(); });
}

void TappingPlayer::act() {
    const auto table = screen_.running<KyokuScene>();
    if (!table || table->state().stage == table::Stage::GameOver) {
        if (const auto ok = screen_.findLabel(base::tr("OK"))) screen_.tap(*ok);
    } else if (table->ownSeat().phase() == table::Phase::Choosing) {
        choose(*screen_.find<NakiModalLayer>());
    } else if (!table->ownSeat().alternatives().empty()) {
        // Offers come before the discard, which would otherwise pass up a win or riichi.
        pressButton();
    } else if (table->ownSeat().phase() == table::Phase::Discard) {
        discard(*table);
    }
}

void TappingPlayer::choose(const NakiModalLayer& chooser) {
    const auto red = std::ranges::find_if(chooser.rows(), holdsRedFive);
    if (red != chooser.rows().end()) ++redFivesChosen;
    const auto row = red != chooser.rows().end() ? *red : chooser.rows().back();
    screen_.doubleTap(*row->sprites().front());
}

void TappingPlayer::pressButton() {
    // Of the calls that it wants, the later one is the greater.
    const auto buttons = screen_.findAll<NakiSprite>();
    // Stays the choice when no offer below is wanted. A wanted chi gives way to a wanted pon after
    // it, and a button other than Pass that takes no tiles ends the search.
    auto button = buttons.back();
    for (const auto& offered : buttons) {
        const Alternatives kind = offered->getNakiType();
        if (kind == Alternatives::Pass || (table::takesTiles(kind) && !wantsCall(kind))) continue;
        button = offered;
        if (!table::takesTiles(kind)) break;
    }
    // This is what makes the default wantsCall refuse the same call next time.
    pressed.insert(button->getNakiType());
    screen_.tap(*button);
    // A tap that follows at once would count as the second of a double tap.
    screen_.advance(0.5f);
}

void TappingPlayer::discard(const KyokuScene& table) {
    const auto& sprites = table.view().tehai(table.ownSeat().id()).sprites();
    std::vector<std::pair<int, int>> choices;
    // A place indexes the sprites and the seat's hand alike, so both must be in the same order.
    for (int place = 0; place < std::ssize(sprites); ++place) {
        if (sprites[place]->tint() == engine::Tint::Grey) continue;
        choices.emplace_back(worthKeeping(table.ownSeat().hand(), place), place);
    }
    // Pairs compare by worth, then by place: (100, 7) goes before (100, 9) and (103, 4).
    screen_.doubleTap(sprites[std::ranges::min(choices).second]->screenBox().center());
}

}  // namespace support
