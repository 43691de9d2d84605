// The neural player: a mirror of the game that follows one seat's messages and answers each.
// It belongs to one thread; only its networks may be shared.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SUO/networks.h"
#include "SUO/planes.h"
#include "SUO/replay_player.h"
#include "game/table.h"

namespace mahjong {

class SGame : public Table {
public:
    // Riichi sticks left over from earlier hands.
    int kyotaku = 0;
    // The discard network's raw outputs for the last discard that it chose.
    std::vector<float> dahai_scores;
    // Makes the guess at the ura indicators, the player's only use of chance, repeatable.
    std::optional<std::uint32_t> ura_seed;

    // `networks` must outlive the mirror. Loading the shared ones may throw ModelError.
    SGame(std::string name, std::string room, Networks& networks = shared_networks());
    ~SGame() override;

    // The answer to one message of the server; an action with no field set for an unknown type.
    // Throws std::bad_optional_access if the message lacks a field or the game has not started.
    Action onAction(const Action& message);

    // The own seat's number. Throws std::bad_optional_access before the game has started.
    int getMe() const { return me_.value(); }
    const ReplayPlayer& own_seat() const { return players_.at(getMe()); }
    const Seat& seat(int index) const override { return players_.at(index); }

    // The indicators, that seat's hand, and everybody's discards and melds, each tile once.
    std::vector<Pai> visiblePais(const Seat& viewer) const;
    // Whether these scores would end a game whose regular play ends with the round `last_wind`.
    bool decide_last(Pai last_wind, const std::vector<int>& scores) const;

    const Planes& planes() const { return planes_; }
    Networks& networks() const { return networks_; }

private:
    Action do_action(const Action& event);

    HandVisibility visibility(int index) const override;
    Seat& mutable_seat(int index) override { return players_.at(index); }

    std::string name_;
    std::string room_;
    Networks& networks_;
    std::optional<int> me_;
    std::array<ReplayPlayer, SEAT_COUNT> players_;
    Planes planes_;
};

}  // namespace mahjong
