// The referee: shows every event to the four seats, collects their answers and checks them.
// Everything runs on the thread that plays the game.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/player.h"
#include "game/table.h"

namespace mahjong {

class Game : public Table {
public:
    using ActionCallback = std::function<void(const Action&)>;
    using PlainLogCallback = std::function<void(const Action&, std::ofstream&)>;
    using LogCallback = std::function<void(const Action&, const std::shared_ptr<std::ostream>&)>;

    Players players;          // in seat order
    std::vector<Pai> yama;    // the live wall, drawn from its end
    std::vector<Pai> wanpai;  // the dead wall without the indicators already turned

    // Settings for the creator, besides aka_ari and training_mode. The referee only holds them.
    int game_speed = 0;  // remote seats pause for this many 50 ms
    int time_limit = 0;  // seconds for a network seat's answer
    std::string game_id;
    std::ofstream log_file;
    std::shared_ptr<std::ostream> zlog;

    // Callbacks run for every event: the first before the seats are asked, the others once all have
    // answered. A callback must not own the game.
    ActionCallback on_action;
    PlainLogCallback on_responses;
    LogCallback zon_responses;

    // Takes four players, already in seat order.
    explicit Game(Players seated);
    ~Game() override;

    void on_actionf(ActionCallback callback) { on_action = std::move(callback); }
    void on_responsesf(PlainLogCallback callback) { on_responses = std::move(callback); }
    void zon_responsesf(LogCallback callback) { zon_responses = std::move(callback); }

    // One event cycle. Returns the answers in seat order; throws if one breaks the rules.
    std::vector<Action> do_action(const Action& event);
    void update_state(const Action& event) override;
    const Seat& seat(int index) const override { return *players.at(index); }

    // Hands a seat over with its name, tiles and score but not its statistics. The old player may
    // be the one being asked: it stays alive until it has answered.
    void replace_player(int index, std::shared_ptr<Player> substitute);

    Players ranked_players() const;
    // The place, 1 to 4, of the best seat of that name; 0 if there is none.
    int rank(const std::string& name) const;

    // Checks the answers to the current event. Throws std::runtime_error with the text of the first
    // rule that one breaks.
    void validate_responses(const std::vector<Action>& answers) const;
    // The same for the answer of one seat, with the bare text of the rule.
    void validate_response(int index, const Action& answer) const;

    // For the callbacks: the trace of an event with the board, and the two logs.
    void dump_action(const Action& event) const;
    std::string render_board() const;
    static void write_action(const Action& event, std::ofstream& file);
    static void zwrite_action(const Action& event, const std::shared_ptr<std::ostream>& stream);

protected:
    Seat& mutable_seat(int index) override { return *players.at(index); }
};

}  // namespace mahjong
