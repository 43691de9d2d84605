// One mahjong tile, its protocol text ("1m", "5pr", "E", "?") and the named tiles.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

// Kinds of tile: 0-8 characters, 9-17 circles, 18-26 bamboo, 27-33 honours.
inline constexpr int NUM_KINDS = 34;
inline constexpr int FIRST_HONOR_ID = 27;

struct Pai {
    // The values of `type`.
    static constexpr int MANZU = 0, PINZU = 1, SOUZU = 2, HONOR = 3;

    std::int16_t type = HONOR;
    std::int16_t number = 7;  // From 0; honours in the order E S W N P F C, then the hidden tile.
    bool red = false;
    std::int16_t id = -1;  // The kind, type * 9 + number; -1 for a hidden or impossible tile.

    // The hidden tile.
    constexpr Pai() = default;

    constexpr Pai(int suit, int face, bool is_red = false)
        : type(static_cast<std::int16_t>(suit)),
          number(static_cast<std::int16_t>(face)),
          red(is_red),
          id(static_cast<std::int16_t>(exists(suit, face) ? suit * 9 + face : -1)) {}

    // Throws std::invalid_argument for a bad digit and the bare text "bad type" for a bad suit.
    explicit Pai(std::string_view text);

    // The plain tile of a kind.
    static constexpr Pai from_id(int kind) { return {kind / 9, kind % 9}; }

    constexpr bool is_hidden() const { return id < 0; }
    constexpr bool is_honor() const { return type == HONOR; }
    constexpr bool is_terminal_or_honor() const { return is_honor() || number == 0 || number == 8; }
    constexpr bool same_kind(Pai other) const { return id == other.id; }

    // The protocol text; "?" for any tile without a kind.
    std::string toString() const;
    // The text for rule-violation messages: an impossible suited tile keeps its digit ("0m").
    std::string to_s() const;

    // One tile for each blank-separated text.
    static std::vector<Pai> strToPais(std::string_view text);
    // Each text followed by a blank.
    static std::string paisToStr(const std::vector<Pai>& pais);
    // Each text in a column three characters wide.
    static std::string dump_pais(const std::vector<Pai>& pais);

    // The order by face: like `<`, except that the hidden tile comes last.
    static constexpr bool comparer(Pai a, Pai b) {
        const int face_a = a.type * 9 + a.number;
        const int face_b = b.type * 9 + b.number;
        return face_a != face_b ? face_a < face_b : !a.red && b.red;
    }

    friend constexpr bool operator==(Pai a, Pai b) { return a.id == b.id && a.red == b.red; }
    // By kind, a plain five before its red twin.
    friend constexpr std::weak_ordering operator<=>(Pai a, Pai b) {
        return a.id * 2 + a.red <=> b.id * 2 + b.red;
    }

private:
    static constexpr bool exists(int suit, int face) {
        return suit >= MANZU && suit <= HONOR && face >= 0 && face < (suit == HONOR ? 7 : 9);
    }
};

std::ostream& operator<<(std::ostream& out, Pai pai);

struct Pais {
    static constexpr Pai Ton{Pai::HONOR, 0}, Nan{Pai::HONOR, 1}, Xia{Pai::HONOR, 2},
        Pei{Pai::HONOR, 3};
    static constexpr Pai Haku{Pai::HONOR, 4}, Hatsu{Pai::HONOR, 5}, Chun{Pai::HONOR, 6};

    // The suited tile of a zero-based number.
    static constexpr Pai MAN(int n) { return {Pai::MANZU, n}; }
    static constexpr Pai PIN(int n) { return {Pai::PINZU, n}; }
    static constexpr Pai SOU(int n) { return {Pai::SOUZU, n}; }

    static std::vector<Pai> JIHAIS() { return {Ton, Nan, Xia, Pei, Haku, Hatsu, Chun}; }
    static std::vector<Pai> FONPAIS() { return {Ton, Nan, Xia, Pei}; }
    static std::vector<Pai> SANGENPAIS() { return {Haku, Hatsu, Chun}; }
};

}  // namespace mahjong
