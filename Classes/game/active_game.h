// The driver that plays one whole game through the referee, from "start_game" to "end_game".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/dealing.h"
#include "game/game.h"

namespace mahjong {

// The values of ActiveGame::game_type, as the settings store them.
enum GameType : int { ONE_HAND = 0, EAST_ROUND = 1, EAST_AND_SOUTH_ROUNDS = 2 };

class ActiveGame : public Game {
    struct Key {};

public:
    int game_type = EAST_AND_SOUTH_ROUNDS;
    int kyotaku = 0;  // riichi sticks on the table

    // Seats the four players and links them to the new game.
    static std::shared_ptr<ActiveGame> create(Players players, Dealing dealing = {});
    ActiveGame(Key, Players seated, Dealing dealing);

    // Returns true once "end_game" is answered. Whatever a seat or the referee throws passes
    // through.
    bool play();

    // The answers that prevail, in seat order: wins, then a draw, then pon or kan, then chi. Each
    // keeps only the fields of its type.
    static std::vector<Action> choose_actions(const std::vector<Action>& answers);

private:
    // The hand to be dealt next; the table's own members describe the one in play.
    struct NextHand {
        Pai bakaze = Pais::Ton;
        int oya = 0;
        int honba = 0;
    };

    bool game_finished();
    void play_kyoku();
    Action deal();
    std::vector<int> get_final_scores() const;

    // One seat's draw and all that follows from it; true when the hand has ended.
    bool mota();
    std::vector<Action> actions_after(const Action& event);
    std::vector<Action> draw();
    void accept_reach(int actor);
    void add_dora();
    void process_ending(std::vector<Action> answers);

    void process_hora(std::vector<Action> wins);
    Action hora_event(const Action& win, Action answered, int counters) const;
    void process_fanpai();
    void process_ryukyoku(const std::string& reason, const std::vector<int>& shown_seats);
    Action ryukyoku_event(const std::string& reason, const std::vector<bool>& tenpais,
                          const std::vector<std::vector<Pai>>& hands,
                          const std::vector<int>& deltas) const;
    bool check_ryukyoku();
    void update_oya(bool renchan, bool count_honba);
    bool decide_last(const Pai& last_wind, bool renchan) const;

    Dealing dealing_;
    NextHand next_;
    bool last_ = false;
};

}  // namespace mahjong
