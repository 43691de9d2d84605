// The ways to read a complete hand as four sets and a pair, and what depends on the reading:
// the fu and the pattern yaku. Part of the scorer.
#pragma once

#include <array>
#include <bitset>
#include <span>

#include "core/hand_score.h"

namespace mahjong {

struct Block {
    enum class Shape { Pair, Sequence, Triplet, Kan };

    Shape shape = Shape::Pair;
    int tile = 0;  // The lowest one of a sequence.
    bool concealed = true;

    bool is_pair() const { return shape == Shape::Pair; }
    bool is_sequence() const { return shape == Shape::Sequence; }
    bool is_concealed_sequence() const { return is_sequence() && concealed; }
    bool is_triplet_or_kan() const { return !is_pair() && !is_sequence(); }
};

using Blocks = std::array<Block, 5>;

// What a reading is worth.
struct ReadingValue {
    int han = 0;
    int fu = 0;
    std::bitset<Yaku::COUNT> yaku;
};

// One reading of the hand that `win` holds.
class Reading {
public:
    Reading(const Blocks& blocks, const HandScore& win);

    ReadingValue evaluate() const;

private:
    void open_triplet_completed_by_ron();

    bool Is_Pinfu() const;
    bool Is_Ryanpeikou() const { return double_sequences() == 2; }
    bool Is_Iipeikou() const { return double_sequences() == 1; }
    bool Is_Ittuu() const;
    bool Is_Sansyokudoujyun() const { return in_all_suits(&Block::is_sequence); }
    bool Is_Sansyokudoukou() const { return in_all_suits(&Block::is_triplet_or_kan); }
    bool Is_Jyuntyanta() const { return is_outside_hand() && !has_honor(); }
    bool Is_Tyanta() const { return is_outside_hand() && has_honor(); }
    bool Is_Toitoi() const;
    bool Is_Sanankou() const;

    using BlockTest = bool (Block::*)() const;
    int count(BlockTest test, int tile) const;
    bool in_all_suits(BlockTest test) const;
    int double_sequences() const;
    bool is_outside_hand() const;
    bool has_honor() const;

    int Chk_Fu() const;
    bool earns_wait_fu(const Block& block) const;
    int block_fu(const Block& block) const;

    Blocks block_;
    const HandScore& win_;
    bool open_;
};

// The reading with the most han, then the most fu, of a hand that is complete in the normal form.
ReadingValue MentuKiriwake(const HandScore& win, const HandScore::CodeCounts& concealed,
                           std::span<const MeldRow> melds);

}  // namespace mahjong
