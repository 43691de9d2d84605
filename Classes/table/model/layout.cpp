/*
 * Computes the position, scale and picture name of each tile, plate, stick, button and hint. Each
 * side has a set of bearings, directions and steps as its owner sees them, so that one piece of
 * arithmetic serves all four sides. A TableLayout settles its scale, centre and offsets once in
 * its constructor, and its const methods derive placements from them. The own hand keeps the full
 * scale while the rest of the table may shrink, which is why both scales appear side by side.
 */
#include "table/model/layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace table {
namespace {

constexpr float kWidth = engine::kVisibleSize.width;
constexpr float kHeight = engine::kVisibleSize.height;
constexpr int kKawaColumns = 6;
constexpr float kSideTileWidth = 64;
constexpr float kHandTileHeight = 124.138f;
// The upper edge of the own hand: its tiles are centred at 114 * 1.45 = 165.3 and reach 90 further
// up, to 255.3.
constexpr float kHandTop = 114 * kFullScale + kHandTileHeight / 2 * kFullScale;
// How far from the centre a fourth row of discards reaches, and from the top edge the opposite
// hand, in unscaled units, a riichi discard pushed outward included; the plates and sticks beside
// the centre reach less far.
constexpr float kKawaReach = kTileWidth * 1.888f + 3 * 48 + 6.3333f + kSideTileWidth / 2;
constexpr float kTopHandReach = 47 + kSideTileWidth / 2;
constexpr float kClearance = 4;

// The small tiles as one side's owner sees them, unscaled. The table is seen at a slant, so the
// sides have other measures than the bottom and the top.
struct Bearings {
    Point along;        // to the owner's right
    Point outward;      // towards the owner
    float step;         // of upright tiles in a row
    float turned_step;  // the room that a sideways tile takes
    float row;          // between rows of discards
    float push;         // how far a sideways tile moves outward, to line up with its row
    float stack;        // between two sideways tiles, one behind the other
};

// The rows stand in the order of Side, which is their index. The table is static, so a MeldRow can
// keep a reference to its row.
const Bearings& bearingsOf(Side side) {
    static const std::array<Bearings, kSeats> bearings = {{
        {{1, 0}, {0, -1}, kTileWidth, kSideTileWidth, 48, 6.3333f, kSideTileStep},
        {{0, 1}, {1, 0}, kSideTileStep, 48, kSideTileWidth, 8, kTileWidth},
        {{-1, 0}, {0, 1}, kTileWidth, kSideTileWidth, 48, 6.3333f, kSideTileStep},
        {{0, -1}, {-1, 0}, kSideTileStep, 48, kSideTileWidth, 8, kTileWidth},
    }};
    return bearings[static_cast<int>(side)];
}

// Half of the extra room that a sideways tile takes.
float turnMargin(const Bearings& bearings) {
    // For the bottom side (64 - 47.33) / 2 = 8.33, to be added before and after the tile.
    return (bearings.turned_step - bearings.step) / 2;
}

// A sideways tile looks like an upright one of the next side, so it borrows that side's picture.
// Left wraps round to Bottom.
Side turned(Side side) {
    return static_cast<Side>((static_cast<int>(side) + 1) % kSeats);
}

std::string picture(const char* kind, Side side) {
    return kind + std::to_string(static_cast<int>(side));
}

std::string faceDown(Side side) {
    return picture("kawa", side) + "_?";
}

// Lays one seat's melds down tile by tile, on whole coordinates along the row.
class MeldRow {
public:
    MeldRow(Side side, Point start, float scale)
        : side_(side), bearings_(bearingsOf(side)), at_(start), scale_(scale) {
        // Moves nowhere, but drops the fraction of the start, so that the first step already
        // begins on a whole coordinate.
        advance(0);
    }

    // The number of consumed tiles tells the kind of meld: four are a closed kan, two or three go
    // with a called tile. An open meld must have its pai_ and target_, since value() throws
    // without them.
    void add(const Furo& furo, int owner) {
        if (furo.consumed_.size() == 4) {
            addClosedKan(furo.consumed_);
        } else if (furo.consumed_.size() == 2 || furo.consumed_.size() == 3) {
            addOpen(furo.consumed_, furo.pai_.value(), seatsAfter(furo.target_.value(), owner));
        }
    }

    Placements take() { return std::move(tiles_); }

private:
    void addClosedKan(const Tiles& tiles) {
        addUpright(tiles[0], faceDown(side_));
        addUpright(tiles[1], picture("kawa", side_));
        addUpright(tiles[2], picture("kawa", side_));
        addUpright(tiles[3], faceDown(side_));
    }

    // The called tile points at the seat it came from: 1 the next, 2 across, 3 the previous.
    void addOpen(const Tiles& consumed, const mahjong::Pai& called, int from) {
        // Tiles are laid from the right, so a tile from the next seat comes first, one from across
        // comes second, and one from the previous seat comes after all the consumed tiles, at the
        // far left.
        const size_t before = from == 1 ? 0 : from == 2 ? 1 : consumed.size();
        size_t next = 0;
        while (next < before) addUpright(consumed[next++], picture("kawa", side_));
        // Centres of an upright and a sideways tile lie half of each width apart: for the bottom
        // 47.33 + 8.33 = 55.67, which is (47.33 + 64) / 2. The margin added after the sideways
        // tile does the same for the next upright one.
        advance(bearings_.step + turnMargin(bearings_));
        addSideways(called, bearings_.push);
        // A four-tile meld called from across lays a second tile sideways behind the called one,
        // at the same place along the row. One upright tile is left on either side, so the meld is
        // as long as one of three tiles.
        if (from == 2 && consumed.size() == 3) {
            addSideways(consumed[next++], bearings_.push - bearings_.stack);
        }
        advance(turnMargin(bearings_));
        while (next < consumed.size()) addUpright(consumed[next++], picture("kawa", side_));
    }

    void addUpright(const mahjong::Pai& pai, std::string place) {
        // The step comes before the tile, so at_ is the centre of the last tile laid, not the next
        // free place.
        advance(bearings_.step);
        tiles_.push_back({pai, std::move(place), at_, scale_});
    }

    void addSideways(const mahjong::Pai& pai, float outward) {
        // Only the tile moves off the row; at_ stays on it, so the tiles that follow keep their
        // line.
        const Point position = at_ + bearings_.outward * (outward * scale_);
        tiles_.push_back({pai, picture("kawa", turned(side_)), position, scale_});
    }

    void advance(float distance) {
        // Subtracting goes from the owner's right to left. The fraction is dropped at each step:
        // at full scale the bottom row goes from 1000 by 68.63 to 931, then to 862.
        at_ = at_ - bearings_.along * (distance * scale_);
        float& along = isHorizontal(side_) ? at_.x : at_.y;
        along = std::trunc(along);
    }

    Side side_;
    const Bearings& bearings_;
    Point at_;
    float scale_;
    Placements tiles_;
};

}  // namespace

Placements layOutRow(const Tiles& tiles, Side side, Point first, float scale) {
    const Bearings& bearings = bearingsOf(side);
    Placements row;
    for (const mahjong::Pai& pai : tiles) {
        // Each place is counted from `first`, not from the tile before, so rounding does not add
        // up along the row.
        const Point position = first + bearings.along * (bearings.step * scale * row.size());
        row.push_back(
            {pai, pai.is_hidden() ? faceDown(side) : picture("kawa", side), position, scale});
    }
    return row;
}

Placements layOutMelds(const std::vector<Furo>& furos, int owner, Side side, Point start,
                       float scale) {
    MeldRow row(side, start, scale);
    for (const Furo& furo : furos) row.add(furo, owner);
    return row.take();
}

std::vector<Placements> layOutChoices(const std::vector<Tiles>& candidates, Point centre) {
    constexpr float kStep = kTileWidth * kFullScale;
    float places = -1;
    // Each row adds its tiles and one gap, and the start at -1 takes back the gap after the last.
    // Two rows of two tiles make 5 places.
    for (const Tiles& tiles : candidates) places += tiles.size() + 1;
    // `first` is the centre of a tile, so 5 places begin 2 steps left of the centre, not 2.5.
    Point first{centre.x - kStep * (places - 1) / 2, centre.y};
    std::vector<Placements> rows;
    for (const Tiles& tiles : candidates) {
        rows.push_back(layOutRow(tiles, Side::Bottom, first, kFullScale));
        first.x += kStep * (tiles.size() + 1);
    }
    return rows;
}

// The hints need a strip above the own hand as high as two sideways tiles. For it the rest of the
// table shrinks and rises, so that a fourth row of discards on either side stays clear of both the
// strip and the opposite hand.
TableLayout::Room TableLayout::roomFor(bool banner, int bannerHeight, bool hints) {
    const float top = kHeight - (banner ? bannerHeight : 0);
    Room room{banner ? kBannerScale : kFullScale, top, kHeight / 2 + (banner ? 0 : 72.5f)};
    if (!hints) return room;
    const float foot = kHandTop + kHintBorder;
    // From the foot up: the strip of two sideways tiles, the discards below and above the centre,
    // and the opposite hand. That makes about 750.4 unscaled units; the two clearances are not
    // scaled and come off the height instead.
    const float units = 2 * kSideTileWidth + 2 * kKawaReach + kTopHandReach;
    // Hints can shrink the table but not enlarge it. With a top of 1080 the room is 1080 - 257.3 -
    // 8 = 814.7, which gives a scale of about 1.086.
    room.scale = std::min(room.scale, (top - foot - 2 * kClearance) / units);
    // Adds up the same parts from the foot to the centre; for that top it comes to about 695.
    room.centre_y = foot + 2 * kSideTileWidth * room.scale + kClearance + kKawaReach * room.scale;
    return room;
}

TableLayout::TableLayout(bool banner, int bannerHeight, bool hints)
    : TableLayout(roomFor(banner, bannerHeight, hints), hints) {}

// Members are initialised in the order of their declaration. scale_, tehai_x0_ and tehai_y0_ must
// stay declared before the members computed from them.
TableLayout::TableLayout(Room room, bool hints)
    : scale_(room.scale),
      top_(room.top),
      hints_(hints),
      center_{kWidth / 2, room.centre_y},
      tehai_x0_(kHandTileWidth * 1.76f * kFullScale),
      tehai_y0_(kSideTileStep * 1.1f * scale_),
      tehai_gap_(kTileWidth * 9.24f * scale_),
      tehai_step_{47 * scale_, 114 * kFullScale},
      dora_step_(kTileWidth * 0.944f * scale_),
      kawa_step_(kTileWidth * 0.472f * scale_),
      kawa_row_(kTileWidth * 1.888f * scale_),
      furo_x0_(kHandTileWidth * 13.696f * kFullScale + tehai_x0_),
      furo_y0_(kSideTileStep * 19.153f * scale_ + tehai_y0_),
      furo_step_(47 * scale_),
      plate_offset_{163.85f * scale_, 152.25f * scale_},
      stick_offset_{163.85f * scale_, 62.25f * scale_} {}

// The centre of the first tile at the owner's left. Top and Left measure down from top_ rather
// than the screen's edge, so they move down with a banner advertisement.
Point TableLayout::handStart(Side side) const {
    const std::array<Point, kSeats> starts = {{
        {tehai_x0_, tehai_step_.y},
        {kWidth - tehai_step_.x, tehai_y0_},
        {kWidth - tehai_gap_, top_ - tehai_step_.x},
        {tehai_step_.x, top_ - tehai_y0_},
    }};
    return starts[static_cast<int>(side)];
}

// The owner's right end of the meld row, from which melds grow back towards the hand.
Point TableLayout::meldStart(Side side) const {
    const std::array<Point, kSeats> starts = {{
        {furo_x0_, furo_step_},
        {kWidth - furo_step_, furo_y0_},
        {kWidth - furo_x0_, top_ - furo_step_},
        {furo_step_, top_ - furo_y0_},
    }};
    return starts[static_cast<int>(side)];
}

Placements TableLayout::hand(const Tiles& tehai, Side side, bool drawnApart, bool faceUp) const {
    const bool own = side == Side::Bottom;
    const float scale = own ? kFullScale : scale_;
    const Bearings& bearings = bearingsOf(side);
    const Point step = bearings.along * ((own ? kHandTileWidth : bearings.step) * scale);
    Placements row;
    for (const mahjong::Pai& pai : tehai) {
        // A hidden tile stands even in a hand shown face up, since it has no face to lay open.
        const bool standing = own || !faceUp || pai.is_hidden();
        const Point position = handStart(side) + step * static_cast<float>(row.size());
        row.push_back({pai, picture(standing ? "tehai" : "kawa", side), position, scale});
    }
    if (drawnApart && !row.empty()) {
        // The drawn tile is taken to be the last one, so the caller must keep it there.
        row.back().position = row.back().position + step * (own ? 0.1f : 0.2f);
    }
    return row;
}

Placements TableLayout::kawa(const SeatState& seat, Side side) const {
    const Bearings& bearings = bearingsOf(side);
    const float distance = kawa_row_ * (isHorizontal(side) ? 1 : 3.7f);
    const Point first = center_ + bearings.outward * distance - bearings.along * kawa_step_;
    Placements tiles;
    for (int index = 0; index < std::ssize(seat.kawa); ++index) {
        const int row = index / kKawaColumns;
        // `reach` is the index of the riichi discard; without one the comparison is false for each
        // index.
        const bool sideways = seat.reach == index;
        const bool shifted = seat.reach && index > *seat.reach && row == *seat.reach / kKawaColumns;
        // With riichi at index 7 on the bottom side, that tile lies at 47.33 + 8.33 = 55.67 and
        // index 8 at 94.67 + 16.67 = 111.33. Index 12 begins a new row and is not shifted.
        const float along =
            index % kKawaColumns * bearings.step + turnMargin(bearings) * (sideways  ? 1
                                                                           : shifted ? 2
                                                                                     : 0);
        const float outward = row * bearings.row + (sideways ? bearings.push : 0);
        const Discard& discard = seat.kawa[index];
        tiles.push_back(
            {discard.pai,
             picture(discard.tsumogiri ? "kawat" : "kawa", sideways ? turned(side) : side),
             first + (bearings.along * along + bearings.outward * outward) * scale_, scale_});
    }
    return tiles;
}

Placements TableLayout::melds(const std::vector<Furo>& furos, int owner, Side side) const {
    return layOutMelds(furos, owner, side, meldStart(side), scale_);
}

Placements TableLayout::doras(const Tiles& doras) const {
    return layOutRow(doras, Side::Bottom, {center_.x + dora_step_, center_.y}, scale_);
}

Point TableLayout::plate(Side side) const {
    // Computed for Bottom and Right alone; Top and Left mirror it through the centre. Unscaled,
    // the bottom plate is 163.85 left and 152.25 down, the right one about 397.4 right and 140.9
    // down.
    const Point offset =
        isHorizontal(side) ? plate_offset_ * -1 : besideCentre(2.61f, -0.86f) - center_;
    return side == Side::Bottom || side == Side::Right ? center_ + offset : center_ - offset;
}

Point TableLayout::reachStick(Side side) const {
    const Point offset = isHorizontal(side)
                             ? stick_offset_ * -1
                             : Point{4.9f * stick_offset_.y, -0.86f * stick_offset_.x};
    return side == Side::Bottom || side == Side::Right ? center_ + offset : center_ - offset;
}

Point TableLayout::banner(Side side) const {
    const std::array<Point, kSeats> places = {{
        {kWidth / 2, 2 * tehai_step_.y},
        {kWidth - 3 * tehai_step_.x, kHeight / 2},
        {kWidth / 2, top_ - 3 * tehai_step_.x},
        {3 * tehai_step_.x, kHeight / 2},
    }};
    return places[static_cast<int>(side)];
}

Point TableLayout::besideCentre(float right, float up) const {
    // The axes are crossed on purpose of the arithmetic: `right` counts in the plate offset's y,
    // `up` in its x.
    return center_ + Point{right * plate_offset_.y, up * plate_offset_.x};
}

// The bars stand on the own hand; the scale is the height of two small tiles lying sideways.
engine::Rect TableLayout::hintBox(float tileX) const {
    // At full scale the first value wins, 165.3 + 92.8 = 258.1. On a smaller table it would sink
    // into the hand, so 257.3, the hand's edge plus the border, is the lower limit.
    const float foot = std::max(tehai_step_.y + kSideTileWidth * scale_, kHandTop + kHintBorder);
    return {{tileX - kHintWidth / 2, foot}, {kHintWidth, 2 * kSideTileWidth * scale_}};
}

Point TableLayout::callButton(int level) const {
    // The qualified name reaches the free function, which this method hides.
    const Point lowest = table::callButton(level);
    if (!hints_) return lowest;
    // The centre of the lowest button when its lower edge just clears the hints; half a button is
    // 104 * 1.3 / 2 = 67.6.
    const float above =
        hintBox(0).top() + kClearance + kCallButtonFace.height * kCallButtonScale / 2;
    // The last term is the level's distance from level 0, 147.2 for each, so a raised column keeps
    // its spacing.
    return {lowest.x, std::max(lowest.y, above + (lowest.y - table::callButton(0).y))};
}

std::optional<engine::Rect> hintFill(engine::Rect box, float score) {
    // Written as a negation so that a NaN score gives no fill either.
    if (!(score > 0)) return std::nullopt;
    box.size.height *= std::min(score, 1.f);
    return box;
}

}  // namespace table
