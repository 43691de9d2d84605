/*
 * Turns a table state into sprites, and an event into a banner with sound. The constructor builds
 * the island, plates, sticks and empty tile rows once, and show() then updates them with positions
 * from the layout. Seats of the game become sides of the screen through the view point that show()
 * stores. drawNaki() runs beside that: it raises a counter while a win or a draw is announced, and
 * drawPlates() reads the counter to hold back new scores until the banner's animation is done.
 */
#include "table/table_view.h"

#include <string>

#include "base/trace.h"
#include "engine/stage.h"
#include "table/banner_ad.h"
#include "table/kit/text_sprite.h"
#include "table/model/announcement.h"
#include "table/model/slider_steps.h"

using table::kSeats;
using table::Side;
using table::TableState;

namespace {

constexpr int kBannerZ = 100;

// A white word alone would be lost on the tiles that it passes over.
void addBacking(TextSprite& banner) {
    // The banner must have its text by now, as the backing takes its size from the word: one 200
    // wide and 64 high gets a backing 232 wide and 64 high.
    const engine::Size word = banner.label().size();
    const auto backing = banner.add<engine::NineSlice>(
        "border_170.png", engine::Size{word.width + word.height / 2, word.height});
    backing->setPosition(banner.size().center());
    backing->setLocalZ(-1);
}

}  // namespace

TableView::TableView(bool bannerAd, int volume, bool hints)
    : layout_(bannerAd, BannerAd::CalculateBannerHeight(engine::stage().display()), hints),
      volume_(volume) {
    island_ = add<IslandSprite>("island.png", layout_.scale(), "short_stick_8dot.png",
                                "short_stick_1dot.png");
    island_->setPosition(layout_.center());
    for (int side = 0; side < kSeats; ++side) {
        plates_[side] = add<PlateSprite>("plate.png", layout_.scale());
        plates_[side]->setPosition(layout_.plate(static_cast<Side>(side)));
        plates_[side]->setRotation(-90.f * side);
    }
    for (auto& stick : reach_sticks_) {
        stick = add<ReachStickSprite>();
        stick->setScale(layout_.scale());
    }
    doras2d_ = add<TileRow>();
    for (auto* rows : {&kawas2d_, &furos2d_, &tehais2d_}) {
        for (auto& row : *rows) row = add<TileRow>();
    }
}

void TableView::show(const TableState& state, int viewPoint, bool openHands) {
    // sideOf() reads this member, so it must be set before any of the draw calls below.
    view_point_ = viewPoint;
    drawIsland(state);
    drawPlates(state);
    drawReachSticks(state);
    drawDoras(state);
    drawKawas(state);
    drawTehais(state, openHands);
    drawFuros(state);
}

void TableView::drawIsland(const TableState& state) {
    island_->setBakaze(state.bakaze.toString());
    island_->setKyokuNum(std::to_string(state.kyoku));
    island_->setPaisNum(std::to_string(state.pais_num));
    island_->setHonbaNum(std::to_string(state.honba));
    island_->setRiichiNum(std::to_string(state.riichiSticks()));
}

void TableView::drawPlates(const TableState& state) {
    for (int seat = 0; seat < kSeats; ++seat) {
        PlateSprite& sprite = plate(sideOf(seat));
        sprite.setJikaze(state.jikaze(seat));
        sprite.setTint(seat == state.oya ? engine::Tint::Green : engine::Tint::None);
        // Before the game only the wind and the tint are set; name, score and colour wait.
        if (state.stage == table::Stage::BeforeGame) continue;
        sprite.setPName(state.seats[seat].name);
        if (result_banners_ == 0) sprite.setPScore(std::to_string(state.seats[seat].score));
        sprite.setPColor(state.seats[seat].replaced ? engine::kRed : engine::kWhite);
    }
}

void TableView::drawReachSticks(const TableState& state) {
    for (int seat = 0; seat < kSeats; ++seat) {
        ReachStickSprite& stick = *reach_sticks_[seat];
        stick.setVisible(state.seats[seat].reach.has_value());
        stick.setRepresent(table::isHorizontal(sideOf(seat)) ? "stick0" : "stick1");
        stick.setPosition(layout_.reachStick(sideOf(seat)));
    }
}

void TableView::drawDoras(const TableState& state) {
    doras2d_->show(layout_.doras(state.doras));
}

void TableView::drawKawas(const TableState& state) {
    for (int seat = 0; seat < kSeats; ++seat) {
        kawa(seat).show(layout_.kawa(state.seats[seat], sideOf(seat)));
    }
}

void TableView::drawTehais(const TableState& state, bool openHands) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const bool drawnApart = state.tsumo_actor == seat;
        tehai(seat).show(
            layout_.hand(state.seats[seat].tehai, sideOf(seat), drawnApart, openHands));
    }
}

void TableView::drawFuros(const TableState& state) {
    for (int seat = 0; seat < kSeats; ++seat) {
        furos(seat).show(layout_.melds(state.seats[seat].furos, seat, sideOf(seat)));
    }
}

void TableView::playClick(const mahjong::Action& event) const {
    playSound(table::clickOf(event));
}

void TableView::playSound(const char* file) const {
    const float gain = table::gainOf(volume_);
    // A null name or a gain of zero ends here, so callers need not check either.
    if (file && gain > 0) engine::stage().audio().play(file, gain);
}

bool TableView::drawNaki(const mahjong::Action& event, int viewPoint, std::function<void()> done) {
    const auto announcement = table::announcementOf(event);
    if (!announcement) return false;
    const bool drawn = event.is("ryukyoku");
    const int results = drawn || event.is("hora") ? 1 : 0;
    // A count, not a flag: if two wins are announced at once it goes from 0 to 2, and the scores
    // stay held until the last banner has finished.
    result_banners_ += results;

    const auto banner = add<TextSprite>("invisible170_200.png", layout_.scale(), 64);
    banner->setText(announcement->text);
    addBacking(*banner);
    // Only a drawn hand may come without an actor; value() throws for any other event that has
    // none.
    banner->setPosition(drawn ? layout_.center()
                              : layout_.banner(table::sideOf(event.actor.value(), viewPoint)));
    banner->setLocalZ(kBannerZ);
    banner->setScale(2);

    const auto speak = [this, voice = announcement->voice] {
        playSound(voice);
        if (voice) base::trace("Call inside sb Lambda");
    };
    // The count falls before done() runs, so a show() called from there already writes the new
    // scores.
    const auto finish = [this, results, done = std::move(done)] {
        result_banners_ -= results;
        if (results == 0) base::trace("Call inside Lambda");
        done();
    };
    base::trace("Call before run actions secuence");
    // The scale of 2 is halved to 1. Scaling for 0.35 s, waiting for 0.2 s and fading for 0.35 s
    // make the 0.9 s before `finish`, and the banner is removed after it.
    banner->run(engine::Animation()
                    .scaleBy(0.5f, 0.35f)
                    .call(speak)
                    .wait(0.2f)
                    .fadeOut(0.35f)
                    .call(finish)
                    .removeNode());
    return true;
}
