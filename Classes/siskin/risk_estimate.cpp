#include "siskin/risk_estimate.h"

#include "siskin/tehai.h"

namespace mahjong {
namespace {

// For each of WAIT_SHAPES, where its other winning tile lies. A closed wait has no other.
constexpr std::array SUJI_OFFSETS = {-3, 0, +3};

}  // namespace

int SiskinRiskEstimate::estimate(Pai pai) const {
    int risk = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (seat != id && reach_flags[seat]) risk += ways_to_wait(pai, anpais[seat]);
    }
    return risk;
}

int SiskinRiskEstimate::ways_to_wait(Pai pai, const KindSet& safe) const {
    if (safe.test(pai.id)) return 0;
    const int copies = unseen(pai);
    int ways = copies + copies * (copies - 1) / 2;  // as a single tile, and as a pair
    if (pai.is_honor()) return ways;

    // A neighbour beyond the ends of the suit is no tile: it is never safe and never unseen.
    const auto neighbour = [&](int offset) { return Pai(pai.type, pai.number + offset); };
    for (std::size_t i = 0; i < WAIT_SHAPES.size(); ++i) {
        const Pai suji = neighbour(SUJI_OFFSETS[i]);
        if (!suji.is_hidden() && safe[suji.id]) continue;
        ways += unseen(neighbour(WAIT_SHAPES[i].first)) * unseen(neighbour(WAIT_SHAPES[i].second));
    }
    return ways;
}

void SiskinRiskEstimate::start_kyoku(const Action&) {
    anpais = {};
    reach_flags.reset();
}

void SiskinRiskEstimate::dahai(const Action& message) {
    const int actor = message.actor.value();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (seat == actor || reach_flags[seat]) anpais[seat].set(message.pai.value().id);
    }
}

}  // namespace mahjong
