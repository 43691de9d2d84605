// Writes the package file "data", the table behind mahjong::Shanten. The build runs it.
//
// A split with s sets and p partial sets is worth 2s + p while the hand has room for the partial
// sets, and s plus a constant once it has none. So a record keeps the best split by each measure.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/shanten_table.h"

namespace {

using namespace mahjong::shanten_table;

using Digits = std::array<int, 9>;

Digits counts_of(int key) {
    Digits counts;
    for (int& count : counts) {
        count = key % 5;
        key /= 5;
    }
    return counts;
}

void keep_better(Record& best, const Record& rest, Split gain) {
    const auto by_worth = [](Split s) { return std::pair(2 * s.sets + s.partials, s.sets); };
    const auto by_sets = [](Split s) { return std::pair(s.sets, s.partials); };
    best[0] = std::ranges::max(best[0], rest[0] + gain, {}, by_worth);
    best[1] = std::ranges::max(best[1], rest[1] + gain, {}, by_sets);
}

class Table {
public:
    Table() : bytes_(FILE_SIZE) {
        for (int key = 1; key < NUM_KEYS; ++key) {
            const Record record = best_splits(key);
            bytes_[2 * key] = static_cast<char>(pack(record[0]));
            bytes_[2 * key + 1] = static_cast<char>(pack(record[1]));
        }
    }

    const std::vector<char>& bytes() const { return bytes_; }

private:
    Record record(int key) const { return {unpack(bytes_[2 * key]), unpack(bytes_[2 * key + 1])}; }

    // The lowest tile is left over or starts a block; what remains has a smaller key, and is known.
    Record best_splits(int key) const {
        const Digits counts = counts_of(key);
        int low = 0;
        while (counts[low] == 0) ++low;

        Record best{};
        const auto take = [&](std::initializer_list<int> steps, Split gain) {
            Digits left = counts;
            int rest = key;
            for (int step : steps) {
                if (low + step >= 9 || --left[low + step] < 0) return;
                rest -= powers[low + step];
            }
            keep_better(best, record(rest), gain);
        };
        take({0}, {});
        take({0, 0}, {.partials = 1});
        take({0, 1}, {.partials = 1});
        take({0, 2}, {.partials = 1});
        take({0, 0, 0}, {.sets = 1});
        take({0, 1, 2}, {.sets = 1});
        return best;
    }

    std::vector<char> bytes_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: shanten_table <output file>\n", stderr);
        return 2;
    }
    const Table table;
    std::ofstream out(argv[1], std::ios::binary);
    out.write(table.bytes().data(), static_cast<std::streamsize>(table.bytes().size()));
    out.close();
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
