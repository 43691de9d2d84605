// Checked reading of an event's fields. A host or a log may send anything, so nothing is taken
// from an event but through these; each throws BadEvent.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/action.h"
#include "table/model/table_state.h"

namespace table {

// An event that is incomplete, out of range or impossible on the table as it stands.
class BadEvent : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void expect(bool condition, const char* complaint);

template <class T>
const T& required(const std::optional<T>& field, const char* name) {
    if (!field) throw BadEvent(std::string("the event lacks ") + name);
    return *field;
}

template <class T>
const std::vector<T>& onePerSeat(const std::optional<std::vector<T>>& field, const char* name) {
    if (required(field, name).size() != kSeats) {
        throw BadEvent(std::string(name) + " does not hold one entry for each seat");
    }
    return *field;
}

int numberIn(const std::optional<int>& field, int lowest, int highest, const char* name);
int seatIn(const std::optional<int>& field, const char* name);
// Four scores, or four changes of score.
const std::vector<int>& pointsIn(const std::optional<std::vector<int>>& field, const char* name);

// Whether "?" may stand where a tile is read.
enum class Faces { Shown, MayBeHidden };

const mahjong::Pai& tileIn(const std::optional<mahjong::Pai>& field, const char* name,
                           Faces faces = Faces::Shown);
void checkTiles(const Tiles& tiles, int fewest, int most, const char* name,
                Faces faces = Faces::Shown);
// The `consumed` tiles of a call or kan, as many as its type takes.
const Tiles& consumedIn(const mahjong::Action& call);

// Checks what the result screen reads of a "hora".
void checkWin(const mahjong::Action& hora);
// Checks what the result screen reads of a "ryukyoku".
void checkDraw(const mahjong::Action& ryukyoku);

}  // namespace table
