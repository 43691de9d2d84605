/*
 * Computes shanten numbers by looking up each suit's best splits in a table and adding the
 * honours, which are counted directly. normal() tries the hand with and without a pair set aside,
 * and all() takes the smallest result over the chosen forms. The table is filled during
 * construction and only read afterwards.
 */
#include "core/shanten.h"

#include <algorithm>

#include "base/files.h"
#include "base/trace.h"

namespace mahjong {
namespace {

using shanten_table::powers;
using shanten_table::Record;
using shanten_table::Split;

constexpr int NUM_SUITS = 3;
constexpr int NO_FORM = 32;

// Asking what a fifth tile would do must not carry into the next digit or leave the table.
int suit_key(const PaiCounts& counts, int suit) {
    int key = 0;
    for (int n = 0; n < 9; ++n) key += std::clamp(counts[suit * 9 + n], 0, 4) * powers[n];
    return key;
}

// Honours form no runs, so each kind stands alone: three or four tiles are one set, and exactly
// two are a partial.
Split honor_split(const PaiCounts& counts) {
    Split split;
    for (int id = FIRST_HONOR_ID; id < NUM_KINDS; ++id) {
        split.sets += counts[id] >= 3;
        split.partials += counts[id] == 2;
    }
    return split;
}

// Partial sets count only as far as the hand still needs sets.
int best_value(const std::array<Record, NUM_SUITS>& suits, Split honors, int sets) {
    int best = 255;
    for (Split manzu : suits[0]) {
        for (Split pinzu : suits[1]) {
            for (Split souzu : suits[2]) {
                const Split sum = honors + manzu + pinzu + souzu;
                // With 4 sets needed, 2 found and 3 partials, only 2 partials count: 8 - 4 - 2 =
                // 2.
                best = std::min(best, 8 - 2 * sum.sets - std::min(sum.partials, sets - sum.sets));
            }
        }
    }
    return best;
}

}  // namespace

const Shanten& Shanten::Instance() {
    static const Shanten instance;
    return instance;
}

Shanten::Shanten(const std::string& file_name) {
    load(file_name);
}

void Shanten::load(const std::string& file_name) {
    try {
        const std::string bytes = base::readFile(file_name);
        // The size is cut to a multiple of four and to the table's length, so 10 bytes would give
        // 8.
        const std::size_t size = std::min(bytes.size() / 4 * 4, shanten_table::FILE_SIZE);
        table_.assign(bytes.data(), bytes.data() + size);
    } catch (const std::exception&) {
        base::trace("Exception");
    }
    // Fills whatever was not read with zeros, so that record() can index the table even after a
    // failed load.
    table_.resize(shanten_table::FILE_SIZE);
}

Record Shanten::record(int key) const {
    return {shanten_table::unpack(table_[2 * key]), shanten_table::unpack(table_[2 * key + 1])};
}

int Shanten::pick_menta(const PaiCounts& counts, int sets) const {
    return best_value(
        {record(suit_key(counts, 0)), record(suit_key(counts, 1)), record(suit_key(counts, 2))},
        honor_split(counts), sets);
}

int Shanten::normal(const PaiCounts& counts, int sets) const {
    const std::array keys{suit_key(counts, 0), suit_key(counts, 1), suit_key(counts, 2)};
    const std::array suits{record(keys[0]), record(keys[1]), record(keys[2])};
    const Split honors = honor_split(counts);

    int best = best_value(suits, honors, sets);
    if (honors.partials > 0) {
        // A pair of honours can join no run, so no other pair makes a better head.
        best = std::min(best, best_value(suits, {honors.sets, honors.partials - 1}, sets) - 1);
    } else {
        for (int id = 0; id < FIRST_HONOR_ID; ++id) {
            if (counts[id] < 2) continue;
            auto without_pair = suits;
            // The count is at least 2, so taking two from its digit cannot borrow from the next
            // one.
            without_pair[id / 9] = record(keys[id / 9] - 2 * powers[id % 9]);
            best = std::min(best, best_value(without_pair, honors, sets) - 1);
        }
    }
    // Makes up for sets already called. A complete hand that needs 3 sets has 8 - 6 - 1 = 1 here,
    // and 1 + 6 - 8 = -1.
    return best + 2 * sets - 8;
}

// `sets` matters to the normal form alone, so the mask must decide whether the other two apply.
int Shanten::all(const PaiCounts& counts, int sets, int mask) const {
    int best = NO_FORM;
    if (mask & NORMAL) best = std::min(best, normal(counts, sets));
    if (mask & CHITOITSU) best = std::min(best, seven_pairs_shanten(counts));
    if (mask & KOKUSHI) best = std::min(best, kokushi(counts));
    return best;
}

}  // namespace mahjong
