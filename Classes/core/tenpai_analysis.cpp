/*
 * Judges readiness from shanten numbers computed once at construction, and looks for the waits
 * only after the hand has passed its checks.
 */
#include "core/tenpai_analysis.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mahjong {

// The analysis must read the member, since the parameter has been moved from by then; this relies
// on `pais` being declared before `shantenAnalysis`.
TenpaiAnalysis::TenpaiAnalysis(std::vector<Pai> pais, std::vector<Furo> furos)
    : pais(std::move(pais)), shantenAnalysis(this->pais, 0, 0), furos(std::move(furos)) {}

bool TenpaiAnalysis::tenpai() const {
    return shantenAnalysis.shantensu == 0 || shantenAnalysis.chitoituShantensu == 0 ||
           shantenAnalysis.kokushiMusouShantensu == 0;
}

std::vector<Pai> TenpaiAnalysis::waited_pais() const {
    if (pais.size() % 3 != 1) throw std::runtime_error("invalid number of pais");
    if (!tenpai()) throw std::runtime_error("not tenpai");
    if (std::ranges::any_of(pais, [](Pai pai) { return pai.type < 0; })) throw "bad type";

    const KindSet kinds = waits(shantenAnalysis.paiCounts);
    std::vector<Pai> waited;
    for (int id = 0; id < NUM_KINDS; ++id) {
        if (kinds[id]) waited.push_back(Pai::from_id(id));
    }
    return waited;
}

}  // namespace mahjong
