/*
 * Matches a row's sprites to a list of placements, reusing those it has, so that sprite and
 * placement share an index, which indexAt() then returns.
 */
#include "table/tile_row.h"

void TileRow::show(const table::Placements& placements) {
    for (; sprites_.size() > placements.size(); sprites_.pop_back()) {
        sprites_.back()->removeFromParent();
    }
    for (size_t index = 0; index < placements.size(); ++index) {
        const table::TilePlacement& tile = placements[index];
        // Surplus sprites are already gone and the index rises by one, so a missing sprite is
        // always the next to append.
        if (index == sprites_.size()) sprites_.push_back(add<Pai2D>(tile.pai));
        Pai2D& sprite = *sprites_[index];
        sprite.changePai2DNominal(tile.pai);
        sprite.setRepresent(tile.place);
        sprite.setScale(tile.scale);
        sprite.setPosition(tile.position);
        // A tile hides the front of the one behind it.
        sprite.setLocalZ(-static_cast<int>(tile.position.y));
    }
}

std::optional<int> TileRow::indexAt(engine::Point point) const {
    for (int index = 0; index < std::ssize(sprites_); ++index) {
        if (sprites_[index]->containsScreenPoint(point)) return index;
    }
    return std::nullopt;
}
