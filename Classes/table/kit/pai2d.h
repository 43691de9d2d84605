// The sprite of one tile. It knows which tile it is and picks its picture by the place where it
// lies; position and scale are the screen's business.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/pai.h"
#include "engine/sprite.h"

class Pai2D : public engine::Sprite {
public:
    // Without a picture until setRepresent().
    explicit Pai2D(const mahjong::Pai& pai) { changePai2DNominal(pai); }
    // Throws what mahjong::Pai throws for a text that is no tile.
    static std::shared_ptr<Pai2D> create(const std::string& text);

    mahjong::Pai pai() const;
    // The picture follows at the next setRepresent().
    void changePai2DNominal(const mahjong::Pai& pai);
    std::string toString() const { return pai().toString(); }
    // As `id`, but the hidden tile gives 34.
    int to_i() const { return number + 9 * type; }

    // The order of a hand: by kind, the hidden tile last, a plain five before the red one.
    static bool comparer(const std::shared_ptr<Pai2D>& a, const std::shared_ptr<Pai2D>& b) {
        return *a < *b;
    }
    bool operator<(const Pai2D& other) const;
    bool hasSameSymbol2D(const Pai2D& other) const { return id == other.id; }
    bool hasSameSymbol(const mahjong::Pai& other) const;
    bool equal2D(const Pai2D& other) const { return id == other.id && red == other.red; }
    bool equal(const mahjong::Pai& other) const;

    // With N the relative seat: "tehaiN" in a hand, "kawaN" lying face up, "kawatN" the same for a
    // tile discarded as it was drawn, "kawaN_?" face down. Any other place changes nothing.
    void setRepresent(std::string_view place);

    int id = 0;      // number + 9 * type; -1 for the hidden tile
    int type = 0;    // 0 characters, 1 circles, 2 bamboo, 3 honours
    int number = 0;  // from 0
    bool red = false;
};
