// A game from its start to its end: the deal of each hand and the rotation of the dealer.
#include "game/active_game.h"

#include <algorithm>
#include <stdexcept>

#include "game/game_end.h"
#include "game/tile_lists.h"

namespace mahjong {
namespace {

// Cuts the last count tiles off and returns them in the order they had. The vector must hold at
// least that many.
std::vector<Pai> take_last(std::vector<Pai>& tiles, int count) {
    std::vector<Pai> taken(tiles.end() - count, tiles.end());
    tiles.erase(tiles.end() - count, tiles.end());
    return taken;
}

}  // namespace

// The seats are arranged before the game takes the players, since their order then fixes the seat
// numbers. The links back to the game wait until make_shared has returned, because the constructor
// has no shared pointer to hand out.
std::shared_ptr<ActiveGame> ActiveGame::create(Players players, Dealing dealing) {
    dealing.arrange_seats(players);
    auto game = std::make_shared<ActiveGame>(Key{}, std::move(players), std::move(dealing));
    for (const auto& player : game->players) player->game = game;
    return game;
}

ActiveGame::ActiveGame(Key, Players seated, Dealing dealing)
    : Game(std::move(seated)), dealing_(std::move(dealing)) {}

bool ActiveGame::play() {
    std::vector<std::string> names;
    for (const auto& player : players) names.push_back(player->name);
    do_action(Action::Builder().type("start_game").names(names).build());
    while (!game_finished()) play_kyoku();
    do_action(Action::Builder().type("end_game").scores(get_final_scores()).build());
    return true;
}

// Asked before each hand. A one-hand game sets last_ here on the first call but still answers
// false, so one hand is played and the second call ends it. For the longer games update_oya sets
// last_ after each hand.
bool ActiveGame::game_finished() {
    if (last_) return true;
    last_ = game_type == ONE_HAND;
    return false;
}

void ActiveGame::play_kyoku() {
    do_action(deal());
    // Read only after the start_kyoku event has gone through do_action, which brings the table up
    // to the new hand.
    current_actor = oya;
    while (!mota()) {
        // After a call the current actor is the caller, so the seats in between lose their turn.
        current_actor = (current_actor + 1) % SEAT_COUNT;
        // Tested after the turn, so the last tile's discard can still be won or called before the
        // hand counts as drawn out.
        if (yama.empty()) {
            process_fanpai();
            break;
        }
    }
    do_action(Action::Builder().type("end_kyoku").build());
}

Action ActiveGame::deal() {
    yama = dealing_.next_wall(aka_ari == 1);
    if (yama.size() != WALL_SIZE) throw std::invalid_argument("a wall needs 136 tiles");
    // The wall is cut from its end: first the indicator, then the dead wall, then the hands in
    // seat order. What remains is the live wall. Another order would deal different hands from the
    // same wall.
    const Pai dora_marker = take_last(yama, 1).front();
    wanpai = take_last(yama, DEAD_WALL_SIZE - 1);
    std::vector<std::vector<Pai>> hands(SEAT_COUNT);
    for (std::vector<Pai>& hand : hands) hand = sorted(take_last(yama, HAND_SIZE));

    return Action::Builder()
        .type("start_kyoku")
        .bakaze(next_.bakaze)
        .kyoku(next_.oya + 1)
        .honba(next_.honba)
        .kyotaku(kyotaku)
        .oya(next_.oya)
        .dora_marker(dora_marker)
        .tehais(hands)
        .build();
}

// Prepares next_ once the hand's last event has changed the scores, which decide_last reads. If
// seat 3 loses the deal and chicha is 0, (3 + 1) % 4 gives 0 again, so the round wind advances
// too.
void ActiveGame::update_oya(bool renchan, bool count_honba) {
    next_.honba = renchan || count_honba ? next_.honba + 1 : 0;
    if (!renchan) {
        next_.oya = (oya + 1) % SEAT_COUNT;
        if (next_.oya == chicha) next_.bakaze = next_pai(next_.bakaze);
    }
    if (game_type == EAST_ROUND) last_ = decide_last(Pais::Ton, renchan);
    if (game_type == EAST_AND_SOUTH_ROUNDS) last_ = decide_last(Pais::Nan, renchan);
}

// Judges by next_, so the dealer, wind and honba of the coming hand must already be set.
bool ActiveGame::decide_last(const Pai& last_wind, bool renchan) const {
    const std::vector<int> scores = get_scores(std::vector<int>(SEAT_COUNT));
    if (scores_end_game(scores, next_.bakaze, last_wind)) return true;
    // The last dealer stops rather than deal again from the top. It ranks behind any equal score.
    constexpr int LAST_DEALER = SEAT_COUNT - 1;
    return next_.bakaze == last_wind && renchan && next_.oya == LAST_DEALER &&
           ranking().front() == LAST_DEALER && scores[LAST_DEALER] >= WINNING_SCORE;
}

// Riichi sticks still on the table when the game ends go to the seat ranked first.
std::vector<int> ActiveGame::get_final_scores() const {
    std::vector<int> deltas(SEAT_COUNT);
    deltas[ranking().front()] = kyotaku * RIICHI_STICK;
    return get_scores(deltas);
}

}  // namespace mahjong
