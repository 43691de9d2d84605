/*
 * Finds the most valuable way to read a complete hand as four sets and a pair. MentuKiriwake
 * starts a search with the calls as fixed blocks, tries each possible pair, then peels sets off
 * the lowest tile left. Once five blocks are filled, a Reading copies them, settles which triplets
 * are concealed and returns han, fu and yaku flags, and the search keeps the best result. The
 * recursion shares one array of tile counts, so each step has to put back what it took.
 */
#include "core/hand_reading.h"

#include <algorithm>
#include <tuple>

namespace mahjong {
namespace {

using Shape = Block::Shape;

bool takes_on_two_sides(int low, int tile) {
    // A 7-8-9 won on the 7 and a 1-2-3 won on the 3 are edge waits. The middle tile fails both
    // tests, so a closed wait gives false too.
    return (tile == low && code::rank(low) != 7) || (tile == low + 2 && code::rank(low) != 1);
}

bool sequence_holds(const Block& block, int tile) {
    return block.is_concealed_sequence() && tile >= block.tile && tile <= block.tile + 2;
}

Block block_of(const MeldRow& meld) {
    if (meld.is_kan()) return {Shape::Kan, meld.tile, meld.kind == MeldKind::ClosedKan};
    return {meld.is_chi() ? Shape::Sequence : Shape::Triplet, meld.tile, false};
}

// Splits the concealed tiles in every possible way and keeps the best.
class ReadingSearch {
public:
    ReadingSearch(const HandScore& win, const HandScore::CodeCounts& concealed,
                  std::span<const MeldRow> melds)
        : win_(win), left_(concealed) {
        for (const MeldRow& meld : melds) blocks_[size_++] = block_of(meld);
    }

    ReadingValue best() && {
        for (int tile = 1; tile < code::END; ++tile) {
            // The pair goes first, so that what remains has to split into sets only.
            if (left_[tile] >= 2) try_block({Shape::Pair, tile}, 1);
        }
        return best_;
    }

private:
    // The lowest tile left has to start a set.
    void KiriwakeNukidasi(int tile) {
        // With four calls the pair alone fills the blocks. Until they are full, a complete hand
        // has at least three tiles left, which is what stops the loop below.
        if (size_ == blocks_.size()) return keep_if_better(Reading(blocks_, win_).evaluate());
        while (left_[tile] == 0) ++tile;
        // Both branches are tried: 111222333 is three triplets or three times 1-2-3.
        if (left_[tile] >= 3) try_block({Shape::Triplet, tile}, tile);
        if (!code::is_honor(tile) && left_[tile + 1] > 0 && left_[tile + 2] > 0) {
            try_block({Shape::Sequence, tile}, tile);
        }
    }

    void try_block(const Block& block, int lowest_left) {
        add_tiles(block, -1);
        blocks_[size_++] = block;
        // The search resumes at the same tile, as copies of it may remain: 112233 needs 1-2-3
        // twice.
        KiriwakeNukidasi(lowest_left);
        --size_;
        add_tiles(block, +1);
    }

    void add_tiles(const Block& block, int sign) {
        if (block.is_sequence()) {
            for (int step = 0; step < 3; ++step) left_[block.tile + step] += sign;
        } else {
            left_[block.tile] += sign * (block.is_pair() ? 2 : 3);
        }
    }

    void keep_if_better(const ReadingValue& value) {
        // Strictly greater, so the first of equal readings stays. Fu is at least 20, so even a
        // reading without han replaces the empty start value.
        if (std::tie(value.han, value.fu) > std::tie(best_.han, best_.fu)) best_ = value;
    }

    const HandScore& win_;
    HandScore::CodeCounts left_;
    Blocks blocks_;
    std::size_t size_ = 0;
    ReadingValue best_;
};

}  // namespace

ReadingValue MentuKiriwake(const HandScore& win, const HandScore::CodeCounts& concealed,
                           std::span<const MeldRow> melds) {
    return ReadingSearch(win, concealed, melds).best();
}

// open_ depends on the calls alone. Opening a triplet for a ron changes its fu and the count of
// concealed triplets, but the yaku keep their closed value.
Reading::Reading(const Blocks& blocks, const HandScore& win)
    : block_(blocks), win_(win), open_(win.Is_Fuuro()) {
    if (!win.tsumo) open_triplet_completed_by_ron();
}

// A triplet completed by another seat's tile counts as open, unless a concealed sequence can take
// that tile in its place.
void Reading::open_triplet_completed_by_ron() {
    const int won_on = win_.agari_hai;
    if (std::ranges::any_of(block_, [&](const Block& b) { return sequence_holds(b, won_on); })) {
        return;
    }
    for (Block& block : block_) {
        if (block.shape == Shape::Triplet && block.tile == won_on) block.concealed = false;
    }
}

ReadingValue Reading::evaluate() const {
    ReadingValue value;
    const auto award = [&](Yaku::Slot slot, bool holds) {
        const int han = holds ? Yaku::of(slot).han(open_) : 0;
        // A yaku worth no han at this openness leaves its flag clear.
        value.yaku[slot] = han > 0;
        value.han += han;
    };
    award(Yaku::Pinfu, Is_Pinfu());
    award(Yaku::Ryanpeko, Is_Ryanpeikou());
    award(Yaku::Ipeko, Is_Iipeikou());
    award(Yaku::Ikkitsukan, Is_Ittuu());
    award(Yaku::SanshokuDojun, Is_Sansyokudoujyun());
    award(Yaku::SanshokuDoko, Is_Sansyokudoukou());
    award(Yaku::Junchan, Is_Jyuntyanta());
    award(Yaku::Chanta, Is_Tyanta());
    award(Yaku::Toitoi, Is_Toitoi());
    award(Yaku::Sananko, Is_Sanankou());
    value.fu = Chk_Fu();
    return value;
}

bool Reading::Is_Pinfu() const {
    // A called chi earns no fu either, so the concealed test is what rules it out.
    const auto earns_nothing = [this](const Block& b) { return b.concealed && block_fu(b) == 0; };
    const auto two_sided = [this](const Block& b) {
        return b.is_sequence() && takes_on_two_sides(b.tile, win_.agari_hai);
    };
    return std::ranges::all_of(block_, earns_nothing) && std::ranges::any_of(block_, two_sided);
}

bool Reading::Is_Ittuu() const {
    return std::ranges::any_of(block_, [this](const Block& b) {
        return b.is_sequence() && code::rank(b.tile) == 1 &&
               count(&Block::is_sequence, b.tile + 3) > 0 &&
               count(&Block::is_sequence, b.tile + 6) > 0;
    });
}

bool Reading::Is_Toitoi() const {
    return std::ranges::none_of(block_, &Block::is_sequence);
}

bool Reading::Is_Sanankou() const {
    const auto counts = [](const Block& b) { return b.is_triplet_or_kan() && b.concealed; };
    return std::ranges::count_if(block_, counts) >= 3;
}

int Reading::count(BlockTest test, int tile) const {
    return static_cast<int>(std::ranges::count_if(
        block_, [&](const Block& b) { return b.tile == tile && (b.*test)(); }));
}

bool Reading::in_all_suits(BlockTest test) const {
    return std::ranges::any_of(block_, [&](const Block& b) {
        // Starting from suit 0 is enough, since each suit has to take part. The same rank lies 10
        // codes further on in the next suit, as in 2, 12 and 22.
        return code::suit(b.tile) == 0 && (b.*test)() && count(test, b.tile + 10) > 0 &&
               count(test, b.tile + 20) > 0;
    });
}

int Reading::double_sequences() const {
    std::bitset<code::END> unmatched;
    int doubles = 0;
    for (const Block& block : block_) {
        if (!block.is_concealed_sequence()) continue;
        // Read before the flip: four equal sequences add 0, 1, 0, 1 and make two doubles, three
        // make one.
        doubles += unmatched[block.tile];
        unmatched.flip(block.tile);
    }
    return doubles;
}

// Without a sequence the hand is all terminals and honours, which takes the place of this yaku.
bool Reading::is_outside_hand() const {
    const auto touches_an_end = [](const Block& b) {
        // Block::tile is the lowest tile, so a 7-8-9 needs its own test, while a triplet of sevens
        // fails.
        return !code::is_simple(b.tile) || (b.is_sequence() && code::rank(b.tile) == 7);
    };
    return !Is_Toitoi() && std::ranges::all_of(block_, touches_an_end);
}

bool Reading::has_honor() const {
    return std::ranges::any_of(block_, code::is_honor, &Block::tile);
}

// A closed ron whose only other fu is a concealed triplet of simples makes 20 + 10 + 4 = 34,
// rounded up to 40.
int Reading::Chk_Fu() const {
    if (Is_Pinfu()) return win_.tsumo ? 20 : 30;
    int fu = 20;
    if (win_.tsumo) {
        fu += 2;
    } else if (!open_) {
        fu += 10;
    }
    // Added once, however many blocks could have taken the winning tile.
    if (std::ranges::any_of(block_, [this](const Block& b) { return earns_wait_fu(b); })) fu += 2;
    for (const Block& block : block_) fu += block_fu(block);
    // An open hand without any fu is paid as 30.
    return std::max((fu + 9) / 10 * 10, 30);
}

// A pair, closed or edge wait. A called sequence was complete before the win, so it never counts.
bool Reading::earns_wait_fu(const Block& block) const {
    const int won_on = win_.agari_hai;
    if (block.is_pair()) return block.tile == won_on;
    return sequence_holds(block, won_on) && !takes_on_two_sides(block.tile, won_on);
}

int Reading::block_fu(const Block& block) const {
    if (block.is_sequence()) return 0;
    if (block.is_pair()) {
        const bool valued = code::is_dragon(block.tile) || block.tile == win_.bakaze;
        // The seat wind is counted apart, so a pair that is both winds earns 4.
        return 2 * valued + 2 * (block.tile == win_.jikaze);
    }
    // The range runs from 2 for an open triplet of simples to 8 * 2 * 2 = 32 for a closed kan of
    // honours.
    int fu = block.shape == Shape::Kan ? 8 : 2;
    if (block.concealed) fu *= 2;
    if (!code::is_simple(block.tile)) fu *= 2;
    return fu;
}

}  // namespace mahjong
