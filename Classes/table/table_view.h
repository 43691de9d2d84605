// The picture and the sound of a table, for the live game and for a replay. It holds no state of
// the game: every frame it is told what lies on the table and puts its sprites there.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/action.h"
#include "table/island_sprite.h"
#include "table/kit/table_sprites.h"
#include "table/model/layout.h"
#include "table/tile_row.h"

// Add it to a screen that has the backdrop.
class TableView : public engine::Layer {
public:
    // With `bannerAd` the table shrinks to make room, and with `hints` it makes room for the
    // training hints. `volume` is the setting, 0 to 100.
    TableView(bool bannerAd, int volume, bool hints = false);

    // `viewPoint` is the seat at the bottom; with `openHands` the others' known tiles lie face up.
    void show(const table::TableState& state, int viewPoint, bool openHands);

    // The click of the event's tiles, if it lays any down.
    void playClick(const mahjong::Action& event) const;
    // Announces a call, kan, riichi, win or drawn hand with a banner and a voice, and calls `done`
    // 0.9 s later. For any other event it returns false and does nothing. The event must be one
    // that the model has taken.
    bool drawNaki(const mahjong::Action& event, int viewPoint, std::function<void()> done);

    const table::TableLayout& layout() const { return layout_; }
    TileRow& tehai(int seat) const { return *tehais2d_.at(seat); }
    TileRow& kawa(int seat) const { return *kawas2d_.at(seat); }
    TileRow& furos(int seat) const { return *furos2d_.at(seat); }
    TileRow& doras() const { return *doras2d_; }
    PlateSprite& plate(table::Side side) const { return *plates_[static_cast<int>(side)]; }

private:
    template <class T>
    using Four = std::array<std::shared_ptr<T>, table::kSeats>;

    void drawIsland(const table::TableState& state);
    void drawPlates(const table::TableState& state);
    void drawReachSticks(const table::TableState& state);
    void drawDoras(const table::TableState& state);
    void drawKawas(const table::TableState& state);
    void drawTehais(const table::TableState& state, bool openHands);
    void drawFuros(const table::TableState& state);
    void playSound(const char* file) const;
    table::Side sideOf(int seat) const { return table::sideOf(seat, view_point_); }

    table::TableLayout layout_;
    int volume_;
    int view_point_ = 0;
    int result_banners_ = 0;  // While a result is being announced the plates keep the old scores.
    std::shared_ptr<IslandSprite> island_;
    Four<PlateSprite> plates_;  // By side; the others by seat.
    Four<ReachStickSprite> reach_sticks_;
    Four<TileRow> tehais2d_;
    Four<TileRow> kawas2d_;
    Four<TileRow> furos2d_;
    std::shared_ptr<TileRow> doras2d_;
};
