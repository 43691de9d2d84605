// The scorer's own shanten numbers, on counts by tile code. They need no table and no bound.
#pragma once

#include <initializer_list>
#include <span>

#include "core/hand_shape.h"
#include "core/tile_code.h"

namespace mahjong {

class Syanten4HoraEstimator {
public:
    // `counts` is indexed by tile code; places that are no tile are left out.
    explicit Syanten4HoraEstimator(std::span<const int, code::END> counts);

    // Each call stands for one complete set.
    int NormalSyanten(int calls);
    int TiitoituSyanten() const { return seven_pairs_shanten(left_); }
    int KokusiSyanten() const { return thirteen_orphans_shanten(left_); }

private:
    // What has been taken out of the hand so far.
    struct Taken {
        int sets = 0;
        int partials = 0;
        bool pair = false;
    };

    // The best shanten number that taking sets, or partial sets, from `start` on can reach.
    int nsayn_mentu_cut(int start, Taken taken);
    int nsayn_taatu_cut(int start, Taken taken);

    template <typename Search>
    int without(std::initializer_list<int> kinds, Search search);

    PaiCounts left_;
};

}  // namespace mahjong
