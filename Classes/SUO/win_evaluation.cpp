#include "SUO/win_evaluation.h"

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>

#include "SUO/sgame.h"
#include "game/scoring.h"

namespace mahjong {
namespace {

constexpr int COPIES_OF_A_KIND = 4;

// The player is not told the length of the game, and reckons with an East and a South round.
constexpr Pai LAST_WIND = Pais::Nan;

std::vector<Pai> unseen_pais(const SGame& game) {
    std::array<int, NUM_KINDS> seen{};
    for (const Pai pai : game.visiblePais(game.own_seat())) ++seen.at(pai.id);

    std::vector<Pai> unseen;
    for (int kind = 0; kind < NUM_KINDS; ++kind) {
        unseen.insert(unseen.end(), std::max(0, COPIES_OF_A_KIND - seen[kind]), Pai::from_id(kind));
    }
    return unseen;
}

std::vector<Pai> guess_uradora_markers(const SGame& game) {
    if (!game.own_seat().reach()) return {};
    const std::vector<Pai> pool = unseen_pais(game);
    if (pool.empty()) return {};

    std::mt19937 random(game.ura_seed ? *game.ura_seed : std::random_device("/dev/urandom")());
    std::vector<Pai> markers(game.dora_markers.size());
    std::ranges::generate(markers, [&] { return pool[random() % pool.size()]; });
    return markers;
}

// Those of this hand; the player does not count on sticks left over from earlier ones.
int riichi_sticks(const SGame& game) {
    int sticks = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) sticks += game.seat(seat).reach();
    return sticks;
}

}  // namespace

bool takes_win(const SGame& game, const Action& hora) {
    Action answered = game.current_action;
    answered.uradora_markers = guess_uradora_markers(game);
    const HandScore score = game.get_hora(hora, answered);
    if (!score.valid()) throw std::runtime_error("no yaku");

    const std::vector<int> after = game.get_scores(
        hora_deltas(score, hora, game.oya, game.honba.value(), riichi_sticks(game)));
    const bool comes_last = std::ranges::min_element(after) - after.begin() == game.getMe();
    return !(comes_last && game.decide_last(LAST_WIND, after));
}

}  // namespace mahjong
