/*
 * Builds a full wall from a partial script. The script is laid out as indicators, hands, draws and
 * last draws, with hidden tiles in the gaps; the named tiles are struck from a scattered full set,
 * and what remains fills the gaps. The result is reversed, so the indicators end at the back and
 * the last draw at the front.
 */
#include "support/scripted_wall.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/constants.h"

namespace support {
namespace {

using namespace mahjong;

Wall scattered_tiles(bool aka) {
    constexpr int STRIDE = 37;  // shares no factor with the size of the wall
    Wall wall;
    // Takes ids 0, 37, 74 and so on round the wall; with a common factor some ids would repeat and
    // others never come.
    for (int i = 0; i < WALL_SIZE; ++i) wall.push_back(wallId2Pai(i * STRIDE % WALL_SIZE, aka));
    return wall;
}

// Hidden tiles mark the open places.
std::vector<Pai> lay_out(const WallScript& script) {
    std::vector<Pai> layout;
    const auto append = [&layout](const std::string& text, std::size_t size) {
        std::vector<Pai> part = tiles(text);
        if (part.size() > size) throw std::invalid_argument("too many tiles: " + text);
        part.resize(size, HIDDEN_PAI);
        layout.insert(layout.end(), part.begin(), part.end());
    };
    const std::size_t last_draws = tiles(script.last_draws).size();
    append(script.indicators, DEAD_WALL_SIZE);
    for (const std::string& hand : script.hands) append(hand, HAND_SIZE);
    append(script.draws, DRAWS_PER_HAND - last_draws);
    append(script.last_draws, last_draws);
    return layout;
}

}  // namespace

Wall scripted_wall(const WallScript& script, bool aka) {
    Wall wall = lay_out(script);
    Wall unused = scattered_tiles(aka);
    // Every named tile is taken out before a gap is filled, or a filler could use up a copy that a
    // later place names.
    for (const Pai& pai : wall) {
        if (pai.is_hidden()) continue;
        const auto copy = std::ranges::find(unused, pai);
        if (copy == unused.end()) throw std::invalid_argument("one too many: " + pai.toString());
        unused.erase(copy);
    }
    // Relies on the layout having WALL_SIZE places, so that gaps and unused tiles are equal in
    // number.
    auto filler = unused.begin();
    for (Pai& pai : wall) {
        if (pai.is_hidden()) pai = *filler++;
    }
    std::ranges::reverse(wall);
    return wall;
}

Dealing scripted_dealing(std::vector<WallScript> hands, std::vector<std::string> names) {
    return {.arrange_seats =
                [names](Players& players) {
                    // A name not in the list gives the end iterator and sorts last: with names C
                    // and A, players A, B, C, D sit as C, A, B, D.
                    std::ranges::stable_sort(players, {}, [&](const auto& player) {
                        return std::ranges::find(names, player->name);
                    });
                },
            .next_wall =
                [hands, dealt = std::size_t{0}](bool aka) mutable {
                    return scripted_wall(dealt < hands.size() ? hands[dealt++] : WallScript{}, aka);
                }};
}

}  // namespace support
