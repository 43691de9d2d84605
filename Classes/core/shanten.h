// Shanten numbers from a precomputed table, fast enough to rate every discard and every draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/hand_shape.h"
#include "core/shanten_table.h"

namespace mahjong {

// `sets` is the number of sets that the hand still needs: 4, less one for each call.
// Results are -1 for a complete hand and 0 for a ready one. Safe to share between threads.
class Shanten {
public:
    // The forms, as masks for all().
    static constexpr int NORMAL = 1, CHITOITSU = 2, KOKUSHI = 4;
    static constexpr int NORMAL_CHITOITSU = NORMAL | CHITOITSU;
    static constexpr int NORMAL_KOKUSHI = NORMAL | KOKUSHI;
    static constexpr int CHITOITSU_KOKUSHI = CHITOITSU | KOKUSHI;
    static constexpr int ALL_FORMS = NORMAL | CHITOITSU | KOKUSHI;

    // The calculator of the process, loaded on first use.
    static const Shanten& Instance();

    // Loads the table through the search paths. Without it, the line "Exception" is printed and
    // the suits count as holding no sets.
    explicit Shanten(const std::string& file_name = "data");

    // The smallest shanten number over the forms in `mask`; 32 when there is none.
    int all(const PaiCounts& counts, int sets, int mask) const;
    int normal(const PaiCounts& counts, int sets) const;
    int kokushi(const PaiCounts& counts) const { return thirteen_orphans_shanten(counts); }
    // 8 - 2 * sets - partial sets of the best split, with no pair set aside.
    int pick_menta(const PaiCounts& counts, int sets) const;

private:
    void load(const std::string& file_name);
    shanten_table::Record record(int key) const;

    std::vector<std::uint8_t> table_;
};

}  // namespace mahjong
