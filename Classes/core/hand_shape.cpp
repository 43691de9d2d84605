#include "core/hand_shape.h"

#include <algorithm>
#include <numeric>

namespace mahjong {
namespace {

// No set reaches from one group into another, so the three suits and the honours are judged apart.
constexpr int NUM_GROUPS = 4;

// The counts of one suit, or of the honours.
class Group {
public:
    Group(const PaiCounts& counts, int type)
        : first_id_(type * 9), kinds_(type == Pai::HONOR ? 7 : 9) {
        for (int n = 0; n < kinds_; ++n) {
            counts_[n] = counts[first_id_ + n];
            size_ += counts_[n];
        }
    }

    // Tiles beyond a whole number of sets: 2 in the group that holds the pair.
    int remainder() const { return size_ % 3; }

    // Whether the tiles are sets, with one pair if their number asks for it.
    bool is_complete() const {
        if (remainder() != 2) return remainder() == 0 && is_all_sets(counts_);
        for (int n = 0; n < kinds_; ++n) {
            if (is_complete_with_pair(n)) return true;
        }
        return false;
    }

    // The kinds of which one more tile makes this group complete.
    KindSet completing_kinds() const {
        KindSet kinds;
        for (int n = 0; n < kinds_; ++n) {
            Group drawn = *this;
            ++drawn.size_;
            // Sets use at most four tiles of a kind, so a fifth can only be part of the pair.
            const bool fifth = ++drawn.counts_[n] > 4;
            if (fifth ? drawn.is_complete_with_pair(n) : drawn.is_complete())
                kinds.set(first_id_ + n);
        }
        return kinds;
    }

private:
    using Counts = std::array<int, 9>;

    bool is_complete_with_pair(int n) const {
        if (counts_[n] < 2) return false;
        Counts rest = counts_;
        rest[n] -= 2;
        return is_all_sets(rest);
    }

    // Three equal runs are three triplets as well, so what triplets leave of the lowest kind must
    // start runs, and no search is needed.
    bool is_all_sets(const Counts& counts) const {
        int owed = 0;       // tiles of this kind that runs begun earlier need
        int owed_next = 0;  // and of the next kind
        for (int n = 0; n < kinds_; ++n) {
            if (counts[n] < owed) return false;
            const int runs = (counts[n] - owed) % 3;
            if (runs > 0 && first_id_ == FIRST_HONOR_ID) return false;
            owed = owed_next + runs;
            owed_next = runs;
        }
        return owed == 0;
    }

    Counts counts_{};
    int first_id_;
    int kinds_;
    int size_ = 0;
};

std::array<Group, NUM_GROUPS> split_into_groups(const PaiCounts& counts) {
    return {Group(counts, Pai::MANZU), Group(counts, Pai::PINZU), Group(counts, Pai::SOUZU),
            Group(counts, Pai::HONOR)};
}

int total_remainder(const std::array<Group, NUM_GROUPS>& groups) {
    int total = 0;
    for (const Group& group : groups) total += group.remainder();
    return total;
}

int size_of(const PaiCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// A ready hand has one group that waits for its pair or holds both the pair and the wait, or
// else two groups with two tiles over, of which either may be the pair.
KindSet normal_waits(const PaiCounts& counts) {
    const auto groups = split_into_groups(counts);
    std::array<const Group*, 2> unfinished{};
    std::size_t found = 0;
    for (const Group& group : groups) {
        if (group.remainder() == 0 && group.is_complete()) continue;
        if (group.remainder() == 0 || found == unfinished.size()) return {};
        unfinished[found++] = &group;
    }
    const auto [first, second] = unfinished;
    if (found == 1 && first->remainder() == 1) return first->completing_kinds();
    KindSet kinds;
    if (total_remainder(groups) == 4) {
        if (first->is_complete()) kinds |= second->completing_kinds();
        if (second->is_complete()) kinds |= first->completing_kinds();
    }
    return kinds;
}

bool has_discard_to_normal_wait(PaiCounts counts) {
    // One discard and one draw mend two groups at most.
    const auto groups = split_into_groups(counts);
    if (std::ranges::count_if(groups, &Group::is_complete) < NUM_GROUPS - 2) return false;
    for (int& count : counts) {
        if (count == 0) continue;
        --count;
        if (normal_waits(counts).any()) return true;
        ++count;
    }
    return false;
}

KindSet seven_pairs_waits(const PaiCounts& counts) {
    KindSet singles;
    for (int id = 0; id < NUM_KINDS; ++id) singles[id] = counts[id] == 1;
    return singles;
}

KindSet thirteen_orphans_waits(const PaiCounts& counts) {
    KindSet all, missing;
    for (int id : TERMINAL_AND_HONOR_IDS) {
        all.set(id);
        missing[id] = counts[id] == 0;
    }
    return missing.any() ? missing : all;
}

int special_forms_shanten(const PaiCounts& counts) {
    return std::min(seven_pairs_shanten(counts), thirteen_orphans_shanten(counts));
}

}  // namespace

PaiCounts count_kinds(std::span<const Pai> pais) {
    PaiCounts counts{};
    for (Pai pai : pais) {
        if (!pai.is_hidden()) ++counts[pai.id];
    }
    return counts;
}

int seven_pairs_shanten(const PaiCounts& counts) {
    int pairs = 0;
    int kinds = 0;
    for (int count : counts) {
        pairs += count >= 2;  // four equal tiles are not two pairs
        kinds += count >= 1;
    }
    return 6 - pairs + std::max(7 - kinds, 0);
}

int thirteen_orphans_shanten(const PaiCounts& counts) {
    int kinds = 0;
    bool pair = false;
    for (int id : TERMINAL_AND_HONOR_IDS) {
        kinds += counts[id] >= 1;
        pair |= counts[id] >= 2;
    }
    return 13 - kinds - pair;
}

bool is_complete_normal(const PaiCounts& counts) {
    const auto groups = split_into_groups(counts);
    return total_remainder(groups) == 2 && std::ranges::all_of(groups, &Group::is_complete);
}

bool is_complete(const PaiCounts& counts) {
    return is_complete_normal(counts) || special_forms_shanten(counts) == -1;
}

bool is_ready(const PaiCounts& counts) {
    if (special_forms_shanten(counts) <= 0) return true;
    return size_of(counts) % 3 == 2 ? has_discard_to_normal_wait(counts)
                                    : normal_waits(counts).any();
}

KindSet waits(const PaiCounts& counts) {
    if (size_of(counts) % 3 != 1) return {};
    KindSet kinds = normal_waits(counts);
    if (seven_pairs_shanten(counts) == 0) kinds |= seven_pairs_waits(counts);
    if (thirteen_orphans_shanten(counts) == 0) kinds |= thirteen_orphans_waits(counts);
    return kinds;
}

}  // namespace mahjong
