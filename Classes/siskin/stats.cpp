/*
 * Keeps the points of wins and deal-ins from hand to hand and reports them only as flags.
 */
#include "siskin/stats.h"

#include <fmt/core.h>

#include <fstream>

namespace mahjong {

void SiskinStats::hora(const Action& message) {
    // The own win is tested first, as a self-draw names the own seat as target too.
    if (is_own(message)) {
        agari_points = message.hora_points.value();
    } else if (message.target == id) {
        hoju_points = message.hora_points.value();
    }
}

void SiskinStats::end_kyoku(const Action&) {
    if (file.empty()) return;
    std::ofstream(file) << fmt::format("{0} {1} {2} {3}\n", own_reach->check(), furo->furos.size(),
                                       agari_points.has_value(), hoju_points.has_value());
}

}  // namespace mahjong
