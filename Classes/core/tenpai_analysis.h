// Whether a hand of 3n+1 concealed tiles is ready, and which tiles it waits on.
#pragma once

#include <vector>

#include "core/furo.h"
#include "core/pai.h"
#include "core/shanten_analysis.h"

namespace mahjong {

struct TenpaiAnalysis {
    explicit TenpaiAnalysis(std::vector<Pai> pais, std::vector<Furo> furos = {});

    // Whether one of the three forms has shanten number 0.
    bool tenpai() const;

    // The waits as plain tiles, sorted. Throws std::runtime_error when the hand does not have
    // 3n+1 tiles or is not ready.
    std::vector<Pai> waited_pais() const;

    std::vector<Pai> pais;
    ShantenAnalysis shantenAnalysis;  // Of the concealed tiles alone, with bound 0.
    std::vector<Furo> furos;
};

}  // namespace mahjong
