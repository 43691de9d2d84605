// The table with its four seats: follows events, and tells each seat what it may see and answer.
// The referee and the neural player's mirror derive from it and supply the seats.
#pragma once

#include <array>
#include <vector>

#include "core/action.h"
#include "core/hand_score.h"
#include "game/public_state.h"
#include "game/seat.h"

namespace mahjong {

class Table : public PublicState {
public:
    int training_mode = 0;  // setting: 1 shows every hand and draw in every view

    virtual ~Table() = default;

    // Throws std::out_of_range for a number that is no seat.
    virtual const Seat& seat(int index) const = 0;

    // Applies an event to the table and then to seats 0 to 3.
    virtual void update_state(const Action& event);

    // The current event as a seat sees it; with `hints`, with that seat's legal answers.
    Action action_in_view(const Action& event, int index, bool hints) const;

    // Scores a "hora" answer to the event `answered`, with the ura indicators that event carries.
    HandScore get_hora(const Action& hora, const Action& answered) const;

    // Seat numbers, best first; of equal scores the one nearer to the first dealer ranks higher.
    std::array<int, SEAT_COUNT> ranking() const;

    // Each seat's score plus its delta.
    std::vector<int> get_scores(const std::vector<int>& deltas) const;

protected:
    // A mirror answers Hidden for every seat but its own.
    virtual HandVisibility visibility(int /*index*/) const { return HandVisibility::Shown; }

    virtual Seat& mutable_seat(int index) = 0;
};

}  // namespace mahjong
