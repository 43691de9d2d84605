// The components that follow one public fact of the table each.
#pragma once

#include <string>
#include <vector>

#include "core/hand_shape.h"
#include "game/public_state.h"
#include "siskin/event_component.h"

namespace mahjong {

// The own calls of this hand: records with `type`, `consumed` and, but for a closed kan, `pai`.
class CFuro : public Component<CFuro> {
public:
    std::vector<Action> furos;

private:
    void start_kyoku(const Action&) override { furos.clear(); }
    void call(const Action& message) override;
    void kakan(const Action& message) override;
};

class Dora : public Component<Dora> {
public:
    static bool is_dora(Pai pai, Pai marker);
    // How many of the indicators point at the tile.
    int count(Pai pai) const;
    bool check(Pai pai) const { return count(pai) > 0; }

    std::vector<Pai> dora_markers;

private:
    void start_kyoku(const Action& message) override;
    void dora(const Action& message) override;
};

// How many tiles of each kind the own seat has not seen. It does not count the indicators.
class PaiCount : public Component<PaiCount> {
public:
    PaiCounts counts{};

private:
    void start_kyoku(const Action& message) override;
    void tsumo(const Action& message) override;
    void dahai(const Action& message) override;
    void call(const Action& message) override;
    void kakan(const Action& message) override { dahai(message); }

    void see(Pai pai) { --counts.at(pai.id); }
};

class Progress : public Component<Progress> {
public:
    std::optional<int> kyoku, honba, kyotaku;

private:
    void start_kyoku(const Action& message) override;
};

// Whether the own riichi has been accepted.
class Reach : public Component<Reach> {
public:
    bool check() const { return reached; }

private:
    void start_kyoku(const Action&) override { reached = false; }
    void reach_accepted(const Action& message) override { reached |= is_own(message); }

    bool reached = false;
};

// Whether another seat has declared riichi, accepted yet or not.
class ReachOthers : public Component<ReachOthers> {
public:
    bool check() const { return reached; }

private:
    void start_kyoku(const Action&) override { reached = false; }
    void reach(const Action& message) override { reached |= !is_own(message); }

    bool reached = false;
};

class Score : public Component<Score> {
public:
    std::string scoresToString() const;

    std::vector<int> scores;

private:
    void start_game(const Action&) override { scores.assign(SEAT_COUNT, STARTING_SCORE); }
    void reach_accepted(const Action& message) override { scores = message.scores.value(); }
    void hora(const Action& message) override { scores = message.scores.value(); }
    void ryukyoku(const Action& message) override { scores = message.scores.value(); }
};

// The honours of which a triplet is a yaku: the round wind, the own wind and the dragons.
class Yakuhai : public Component<Yakuhai> {
public:
    // 2 for a wind that is both the round's and the seat's.
    int count(Pai pai) const;
    bool check(Pai pai) const { return count(pai) > 0; }

    std::optional<Pai> bakaze, jikaze;

private:
    void start_kyoku(const Action& message) override;
};

// The tiles left in the live wall.
class Yama : public Component<Yama> {
public:
    int length = 0;

private:
    void start_kyoku(const Action&) override { length = DRAWS_PER_HAND; }
    void tsumo(const Action&) override { --length; }
};

}  // namespace mahjong
