/*
 * Turns an event's optional fields into plain values, or throws BadEvent with the field's name.
 * The readers first establish that a field is present, then that its values are in range, and hand
 * back a reference to or copy of the content. The checks for calls, wins and draws run these
 * readers field by field, so the first fault ends the check.
 */
#include "table/model/event_fields.h"

#include <algorithm>

namespace table {
namespace {

// Far beyond any game, and small enough for sums of points to stay within an int.
constexpr int kMaxPoints = 100'000'000;

void checkRange(long value, int lowest, int highest, const char* name) {
    if (value < lowest || value > highest) throw BadEvent(std::string(name) + " is out of range");
}

void checkTile(const mahjong::Pai& pai, const char* name, Faces faces) {
    constexpr int kFive = 4;
    // The id -1 stands for a hidden tile, so it passes just where the caller allows one.
    checkRange(pai.id, faces == Faces::Shown ? 0 : -1, mahjong::NUM_KINDS - 1, name);
    expect(!pai.red || (!pai.is_honor() && pai.number == kFive), "only a five can be red");
}

}  // namespace

void expect(bool condition, const char* complaint) {
    if (!condition) throw BadEvent(complaint);
}

int numberIn(const std::optional<int>& field, int lowest, int highest, const char* name) {
    checkRange(required(field, name), lowest, highest, name);
    return *field;
}

int seatIn(const std::optional<int>& field, const char* name) {
    return numberIn(field, 0, kSeats - 1, name);
}

const std::vector<int>& pointsIn(const std::optional<std::vector<int>>& field, const char* name) {
    for (int points : onePerSeat(field, name)) checkRange(points, -kMaxPoints, kMaxPoints, name);
    return *field;
}

// The reference points into the event's own field, so the event must outlive it.
const mahjong::Pai& tileIn(const std::optional<mahjong::Pai>& field, const char* name,
                           Faces faces) {
    checkTile(required(field, name), name, faces);
    return *field;
}

void checkTiles(const Tiles& tiles, int fewest, int most, const char* name, Faces faces) {
    checkRange(std::ssize(tiles), fewest, most, name);
    for (const mahjong::Pai& pai : tiles) checkTile(pai, name, faces);
}

const Tiles& consumedIn(const mahjong::Action& call) {
    const std::string& type = required(call.type, "type");
    // An ankan takes four tiles from the hand, a chi or pon two, and any other type three.
    const int count = type == "ankan" ? 4 : type == "chi" || type == "pon" ? 2 : 3;
    checkTiles(required(call.consumed, "consumed"), count, count, "consumed");
    return *call.consumed;
}

void checkWin(const mahjong::Action& hora) {
    const bool selfDrawn = seatIn(hora.actor, "actor") == seatIn(hora.target, "target");
    const mahjong::Pai& pai = tileIn(hora.pai, "pai");
    const Tiles& hand = required(hora.hora_tehais, "hora_tehais");
    checkTiles(hand, 1, kMaxHandTiles, "hora_tehais");
    // A self-drawn tile has already joined the hand; a tile won from another seat need not be
    // there.
    expect(!selfDrawn || std::ranges::count(hand, pai) > 0, "the winning tile is not in the hand");
    checkTiles(required(hora.uradora_markers, "uradora_markers"), 0, kDoraRowTiles,
               "uradora_markers");
    for (const auto& yaku : required(hora.yakus, "yakus")) {
        expect(yaku.size() == 2, "a yaku is not a name with its han");
    }
    // Presence is enough for these three; their values are not checked.
    required(hora.fu, "fu");
    required(hora.fan, "fan");
    required(hora.hora_points, "hora_points");
    pointsIn(hora.deltas, "deltas");
}

void checkDraw(const mahjong::Action& ryukyoku) {
    for (const Tiles& hand : onePerSeat(ryukyoku.tehais, "tehais")) {
        // Hands that are not revealed at a draw arrive with hidden tiles.
        checkTiles(hand, 1, kMaxHandTiles, "tehais", Faces::MayBeHidden);
    }
    onePerSeat(ryukyoku.tenpais, "tenpais");
    pointsIn(ryukyoku.deltas, "deltas");
}

}  // namespace table
