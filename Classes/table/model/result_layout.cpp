/*
 * Turns the result of a finished hand into tile placements, for a win or for a draw. The public
 * functions choose the tiles, hand them with a start point to layOutRow, and append the placements
 * of a second row or of the melds. They work on copies of the tiles, so the result itself stays
 * unchanged. The event must carry the fields that a function reads, since value() and at() throw
 * on a missing one.
 */
#include "table/model/result_layout.h"

#include <algorithm>

namespace table {
namespace {

using mahjong::Pai;

constexpr float kWidth = engine::kVisibleSize.width;
constexpr float kHeight = engine::kVisibleSize.height;
constexpr float kTileStep = kTileWidth * kFullScale;
constexpr float kWinningTileLift = 48 * 0.3f;

// From the corners of the screen.
constexpr float kHandStart = kTileStep * 9.24f;
constexpr float kMeldStart = kHandTileWidth * (13.4f + 1.76f) * kFullScale;
constexpr float kSideHandStart = kSideTileStep * 1.1f * kFullScale;
constexpr float kSideMeldStart = kSideTileStep * 19.153f * kFullScale + kSideHandStart;

struct Edge {
    Point hand;
    Point melds;
};

// The top and left edges are the bottom and right ones turned about the middle of the screen.
Edge edgeOf(Side side) {
    constexpr Edge kBottom{{kHandStart, kResultRow}, {kMeldStart, kResultRow}};
    constexpr Edge kRight{{kWidth - kResultRow, kSideHandStart},
                          {kWidth - kResultRow, kSideMeldStart}};
    constexpr Point kFarCorner{kWidth, kHeight};
    const Edge edge = isHorizontal(side) ? kBottom : kRight;
    if (side == Side::Bottom || side == Side::Right) return edge;
    // Half a turn about the middle takes (x, y) to (width - x, height - y), so Top comes from
    // Bottom and Left from Right.
    return {kFarCorner - edge.hand, kFarCorner - edge.melds};
}

Placements joined(Placements first, const Placements& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<Furo> fillFuros(const std::vector<mahjong::Action>& records) {
    std::vector<Furo> furos;
    furos.reserve(records.size());
    for (const mahjong::Action& record : records) {
        // Target and pai may be empty, as in a closed kan; type and consumed must be there.
        furos.push_back({record.type.value(), record.target, record.pai, record.consumed.value()});
    }
    return furos;
}

Placements layOutMeldsOf(const HandResult& result, int seat, Side side, Point start) {
    return layOutMelds(fillFuros(result.melds.at(seat)), seat, side, start, kFullScale);
}

// A self-drawn tile is among the event's hand tiles, another seat's discard is not.
Tiles withWinningTileLast(const mahjong::Action& hora) {
    Tiles hand = hora.hora_tehais.value();
    const auto drawn = std::ranges::find(hand, hora.pai.value());
    // Without the erase a self-drawn tile would show twice, in the hand and at its end. Which of
    // several equal copies goes makes no difference. On another seat's discard the hand keeps the
    // event's order.
    if (hora.actor == hora.target && drawn != hand.end()) {
        hand.erase(drawn);
        std::ranges::sort(hand, Pai::comparer);
    }
    hand.push_back(*hora.pai);
    return hand;
}

}  // namespace

Placements layOutWinningHand(const HandResult& win) {
    constexpr float kY = kHeight - kResultRow;
    Placements hand =
        layOutRow(withWinningTileLast(win.event), Side::Bottom, {kHandStart, kY}, kFullScale);
    // Must come before the melds are joined, while the last placement is still the winning tile.
    hand.back().position.y += kWinningTileLift;
    return joined(hand,
                  layOutMeldsOf(win, win.event.actor.value(), Side::Bottom, {kMeldStart, kY}));
}

Placements layOutIndicators(const HandResult& win, float y) {
    Tiles uradoras = win.event.uradora_markers.value();
    // Missing indicators become hidden tiles, so the row is always five long.
    uradoras.resize(kDoraRowTiles);
    const auto row = [y](const Tiles& tiles, float stepsFromMiddle) {
        return layOutRow(tiles, Side::Bottom, {kWidth / 2 + stepsFromMiddle * kTileStep, y},
                         kFullScale);
    };
    // Five tiles one step apart run from -5.5 to -1.5 and from 1.5 to 5.5, which mirrors the rows
    // about the middle.
    return joined(row(win.doras, -5.5f), row(uradoras, 1.5f));
}

Placements layOutDrawnHand(const HandResult& draw, int seat) {
    Tiles hand = draw.event.tehais.value().at(seat);
    std::ranges::sort(hand, Pai::comparer);
    // Filling hides the faces but keeps the number of tiles.
    if (!draw.event.tenpais.value().at(seat)) std::ranges::fill(hand, Pai());
    const Side side = sideOf(seat, draw.own_seat);
    const Edge edge = edgeOf(side);
    return joined(layOutRow(hand, side, edge.hand, kFullScale),
                  layOutMeldsOf(draw, seat, side, edge.melds));
}

}  // namespace table
