// How far a concealed hand is from complete in each of the three forms, with the best ways to
// read it as sets and a pair. A shanten number of -1 is a complete hand, 0 a ready one.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/furo.h"
#include "core/hand_shape.h"
#include "core/pai.h"

namespace mahjong {

// One block of a decomposition.
struct Mentu {
    std::string type;       // "kotsu", "shuntsu" or "toitsu".
    std::vector<Pai> pais;  // Plain tiles, ascending.

    bool operator==(const Mentu&) const = default;
};

// One complete hand that the tiles could become.
struct GOALS {
    int shantensu = 0;
    PaiCounts targetVector{};    // The tiles of that hand.
    std::vector<Mentu> mentsus;  // Its triplets, its runs, then its pair.
    PaiCounts requiredVector{};  // The tiles still missing.
    PaiCounts surplusVector{};   // The tiles held that it does not use.

    bool operator==(const GOALS&) const = default;
};

struct ShantenAnalysis {
    // `shantensu` when no decomposition is within the bound.
    static constexpr int OUT_OF_BOUND = 9999;
    // The number of a special form for a hand with melds.
    static constexpr int NOT_APPLICABLE = 999;
    // As `upperBound`: keep what lies within `allowedExtra` of the best decomposition.
    static constexpr int RELATIVE_BOUND = 10000;

    // The search follows branches up to `allowedExtra` worse than the best so far, and keeps the
    // decompositions whose shanten is at most `upperBound`.
    ShantenAnalysis(const std::vector<Pai>& pais, int allowedExtra, int upperBound,
                    const std::vector<Furo>& furos = {});

    static int getChitoituShanten(const std::vector<Pai>& pais, const std::vector<Furo>& furos);
    static int getKokushiMusouShanten(const std::vector<Pai>& pais, const std::vector<Furo>& furos);

    // The least of the three shanten numbers.
    int smallest() const { return std::min({shantensu, chitoituShantensu, kokushiMusouShantensu}); }

    int allowedExtra;
    int upperBound;
    PaiCounts paiCounts;
    int shantensu = OUT_OF_BOUND;  // Of the normal form.
    int chitoituShantensu;
    int kokushiMusouShantensu;
    int numMentsus;            // The sets that the normal form needs.
    std::vector<GOALS> goals;  // In the order found.
};

}  // namespace mahjong
