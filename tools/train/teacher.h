// The player that the network first imitates. It values every answer in points: the chance and the
// score of the wins that it leads to, less the risk of the discard.
#pragma once

#include <array>

#include "train/position.h"

namespace train {

struct DiscardValues {
    ByKind quiet{};
    ByKind riichi{};

    float best(int kind) const { return std::max(quiet[kind], riichi[kind]); }
};

class Teacher {
public:
    // `cost` is the expected loss from discarding each kind now.
    Teacher(Position position, const ByKind& cost);

    // For a hand that must discard. Kinds that it does not hold are worth next to minus infinity.
    DiscardValues discards() const { return discards(position_, reach_); }
    // For a hand that lets the discard of the seat this many places after it pass.
    float pass(int discarder) const;
    // For an offered chi, pon or kan of any kind.
    float call(const mahjong::Action& offer) const;

private:
    DiscardValues discards(const Position& position, int reach) const;
    float waiting(const Position& position, int reach, int wall) const;
    float distant_value(float promise) const;
    bool distant() const;

    Position position_;
    ByKind cost_;
    int distance_;       // The tiles that the nearest worthwhile goal lacks.
    int reach_;          // The most that a goal may lack and still be considered.
    float promise_ = 0;  // Of a distant hand: the sum over its goals.
};

}  // namespace train
