// Where everything lies on the screen, in design units with y upwards. Plain arithmetic.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "table/model/table_state.h"

namespace table {

using engine::Point;

// A seat's edge of the screen, in turn order from the seat at the bottom.
enum class Side { Bottom, Right, Top, Left };

constexpr Side sideOf(int seat, int viewPoint) {
    return static_cast<Side>(seatsAfter(seat, viewPoint));
}

constexpr bool isHorizontal(Side side) {
    return side == Side::Bottom || side == Side::Top;
}

inline constexpr float kFullScale = 1.45f;
// The table shrinks to make room for a banner advertisement; the own hand does not.
inline constexpr float kBannerScale = 1.3f;
// The unscaled widths of an upright small tile and of a tile of the own hand.
inline constexpr float kTileWidth = 47.3333f;
inline constexpr float kHandTileWidth = 92.5f;
// The unscaled step between small tiles along the left or right edge.
inline constexpr float kSideTileStep = 37.3333f;

struct TilePlacement {
    mahjong::Pai pai;
    std::string place;  // The picture, as Pai2D::setRepresent names it.
    Point position;     // Of the tile's centre.
    float scale;
};
using Placements = std::vector<TilePlacement>;

// Small tiles side by side from their owner's left to right, the first at `first`. Hidden tiles
// lie face down.
Placements layOutRow(const Tiles& tiles, Side side, Point first, float scale);

// Melds from their owner's right to left. The first tile lies one step beyond `start`.
Placements layOutMelds(const std::vector<Furo>& furos, int owner, Side side, Point start,
                       float scale);

class TableLayout {
public:
    // With a `banner`, the table keeps `bannerHeight` free at the top; with `hints`, it keeps the
    // strip above the own hand free for the training hints.
    explicit TableLayout(bool banner = false, int bannerHeight = 0, bool hints = false);

    // `faceUp` is for the other three sides; the bottom hand is always shown, and large.
    Placements hand(const Tiles& tehai, Side side, bool drawnApart, bool faceUp) const;
    Placements kawa(const SeatState& seat, Side side) const;
    Placements melds(const std::vector<Furo>& furos, int owner, Side side) const;
    Placements doras(const Tiles& doras) const;

    Point plate(Side side) const;
    Point reachStick(Side side) const;
    // Where a seat's call or win is announced.
    Point banner(Side side) const;
    // A place beside the centre for a button, in multiples of the plates' offsets.
    Point besideCentre(float right, float up) const;
    // The whole scale of the training hint over the own tile whose centre is at `tileX`.
    engine::Rect hintBox(float tileX) const;
    // The call buttons' column, which stands above the hints when there are any.
    Point callButton(int level) const;

    float scale() const { return scale_; }
    Point center() const { return center_; }

private:
    struct Room {
        float scale;
        float top;
        float centre_y;
    };
    static Room roomFor(bool banner, int bannerHeight, bool hints);
    TableLayout(Room room, bool hints);

    Point handStart(Side side) const;
    Point meldStart(Side side) const;

    float scale_;
    float top_;  // The upper edge of the room left by the banner.
    bool hints_;
    Point center_;
    float tehai_x0_;
    float tehai_y0_;
    float tehai_gap_;
    Point tehai_step_;
    float dora_step_;
    float kawa_step_;
    float kawa_row_;
    float furo_x0_;
    float furo_y0_;
    float furo_step_;
    Point plate_offset_;
    Point stick_offset_;
};

// The training hints' width and border; a border draws even where the fill has no height.
inline constexpr float kHintWidth = 44;
inline constexpr float kHintBorder = 2;

// The part of a hint's box that a score fills from the foot up: none for a score of 0 or less.
std::optional<engine::Rect> hintFill(engine::Rect box, float score);

// The call buttons stand in a column between the right seat's discards and its hand, where they
// cover nothing. Level 0 is the lowest.
inline constexpr float kCallButtonScale = 1.3f;
inline constexpr engine::Size kCallButtonFace{170, 104};
constexpr Point callButton(int level) {
    return {1935, 380 + level * (kCallButtonFace.height * kCallButtonScale + 12)};
}

// The rows of the call chooser, side by side with one empty place between neighbours.
std::vector<Placements> layOutChoices(const std::vector<Tiles>& candidates, Point centre);

}  // namespace table
