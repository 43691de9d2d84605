/*
 * Estimates what a hand would score once finished. appraise() stores what holds however the win
 * comes about: the han of a closed and of an open hand, the dora, and whether the shape allows
 * pinfu. han() and points() add what depends on the win itself, so they need an appraised goal.
 * Sets of kinds are bits of one word, which turns yaku tests into masks and shifts.
 */
#include "train/goal.h"

#include <algorithm>
#include <bit>

namespace train {
namespace {

// Sets of kinds, one bit each.
using Kinds = std::uint64_t;
constexpr Kinds SUIT = 0x1ff;
constexpr Kinds IN_EACH_SUIT = 1 | 1 << 9 | 1 << 18;
constexpr Kinds HONORS = Kinds{0x7f} << mahjong::FIRST_HONOR_ID;
constexpr Kinds OUTER = 0x101 * IN_EACH_SUIT | HONORS;

constexpr Kinds bit(int kind) {
    return Kinds{1} << kind;
}

Kinds kinds_of(Set set) {
    return Kinds{set.run ? 7u : 1u} << set.low;
}

void add_yaku(Goal& goal, int closed, int open) {
    goal.closed_han += closed;
    goal.open_han += open;
}

void add_tile_yaku(Goal& goal, Kinds used) {
    if (!(used & OUTER)) add_yaku(goal, 1, 1);
    for (int suit = 0; suit < 3; ++suit) {
        if (used & ~(SUIT << 9 * suit | HONORS)) continue;
        return used & HONORS ? add_yaku(goal, 3, 2) : add_yaku(goal, 6, 5);
    }
}

void add_set_yaku(Goal& goal, const Position& position, Kinds used) {
    Kinds runs = 0;
    int twins = 0;
    int triplets = 0;
    bool all_outside = bit(goal.pair) & OUTER;
    for (const Set set : goal.sets) {
        all_outside &= (kinds_of(set) & OUTER) != 0;
        if (set.run) {
            twins += (runs & bit(set.low)) != 0;
            runs |= bit(set.low);
        } else {
            ++triplets;
            add_yaku(goal, position.yakuhai[set.low], position.yakuhai[set.low]);
        }
    }
    if (twins > 0) add_yaku(goal, twins == 2 && std::popcount(runs) == 2 ? 3 : 1, 0);
    if (triplets == 4) add_yaku(goal, 2, 2);
    if (runs & runs >> 9 & runs >> 18) add_yaku(goal, 2, 1);
    // The mask keeps the three runs in one suit. Runs from kinds 3, 6 and 9 would survive the
    // shifts at bit 3, but 9 already starts the second suit.
    if (runs & runs >> 3 & runs >> 6 & IN_EACH_SUIT) add_yaku(goal, 2, 1);
    if (all_outside) used& HONORS ? add_yaku(goal, 2, 1) : add_yaku(goal, 3, 2);
    goal.pinfu_shape = triplets == 0 && position.yakuhai[goal.pair] == 0;
}

// A run finished at its low end waits on two sides unless it is 7-8-9 (rank 6, counted from zero),
// and at its high end unless it is 1-2-3. Triplets do not get here, as has_pinfu() checks
// pinfu_shape first.
bool two_sided(const Goal& goal, int tile) {
    return std::ranges::any_of(goal.sets, [&](Set set) {
        return (tile == set.low && set.low % 9 != 6) || (tile == set.tile(2) && set.low % 9 != 0);
    });
}

bool has_pinfu(const Goal& goal, Win win) {
    return goal.pinfu_shape && win.stance != Stance::Open && two_sided(goal, win.tile);
}

int triplets(const Goal& goal) {
    return goal.seven_pairs ? 0 : static_cast<int>(std::ranges::count(goal.sets, false, &Set::run));
}

// A triplet finished by another seat's discard does not count as concealed: of three, two are left
// and the 2 han are lost, while four still leave the three needed.
int closed_yaku(const Goal& goal, Win win) {
    const bool opened_by_ron = !win.self_drawn && goal.tiles[win.tile] == 3;
    return goal.closed_han + has_pinfu(goal, win) + (triplets(goal) - opened_by_ron >= 3 ? 2 : 0) +
           win.self_drawn + (win.stance == Stance::Riichi);
}

int usual_fu(const Goal& goal, Win win) {
    if (goal.seven_pairs) return 25;
    if (has_pinfu(goal, win)) return win.self_drawn ? 20 : 30;
    const bool closed_ron = win.stance != Stance::Open && !win.self_drawn;
    return closed_ron || triplets(goal) >= 3 ? 40 : 32;
}

float base_points(int han, int fu) {
    constexpr std::array<float, 14> LIMITS{2000, 2000, 2000, 2000, 2000, 2000, 3000,
                                           3000, 4000, 4000, 4000, 6000, 6000, 8000};
    // From 5 han on, fu no longer matter, and leaving early keeps the shift small. Below that, 3
    // han and 40 fu give 40 << 5 = 1280, while 4 han and 40 fu give 2560, cut to 2000.
    if (han >= 5) return LIMITS[std::min(han, 13)];
    return std::min(LIMITS[han], static_cast<float>(fu << (han + 2)));
}

}  // namespace

void Goal::appraise(const Position& position) {
    closed_han = open_han = 0;
    dora = position.meld_dora;
    Kinds used = 0;
    for (int kind = 0; kind < NUM_KINDS; ++kind) {
        used |= Kinds{tiles[kind] > 0} << kind;
        dora += tiles[kind] * position.dora[kind] + (tiles[kind] > 0) * position.red[kind];
    }
    for (const Set meld : position.melds) used |= kinds_of(meld);

    add_tile_yaku(*this, used);
    if (seven_pairs) {
        closed_han += 2;
        // Clears what add_tile_yaku() gave, since seven pairs cannot be won open.
        open_han = 0;
    } else {
        add_set_yaku(*this, position, used);
    }
}

int han(const Goal& goal, Win win) {
    const int yaku = win.stance == Stance::Open ? goal.open_han : closed_yaku(goal, win);
    return yaku > 0 ? yaku + goal.dora : 0;
}

float points(const Goal& goal, const Position& position, Win win) {
    const int sure = han(goal, win);
    if (sure == 0) return 0;
    const int fu = usual_fu(goal, win);
    // The payments together come to six times the base for a dealer and four times for another
    // seat, self-drawn or not.
    const float shares = position.dealer ? 6 : 4;
    if (win.stance != Stance::Riichi) return shares * base_points(sure, fu);

    // The chances of no, one, two and three han from ura dora and ippatsu.
    constexpr std::array<float, 4> LUCK{0.55f, 0.33f, 0.09f, 0.03f};
    float mean = 0;
    for (int extra = 0; extra < 4; ++extra) mean += LUCK[extra] * base_points(sure + extra, fu);
    return shares * mean;
}

}  // namespace train
