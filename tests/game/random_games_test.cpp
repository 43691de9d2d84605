// Random legal games, with the invariants checked at every event.
#include <gmock/gmock.h>

#include <set>

#include "arena/arena.h"
#include "arena/random_seat.h"
#include "game/action_type.h"
#include "game/tile_lists.h"
#include "support/environment.h"

namespace {

using namespace mahjong;

// Throws instead of using a gtest assertion, so a broken invariant stops the game at the very
// event that broke it, also from inside a seat's answer.
void require(bool holds, const char* invariant) {
    if (!holds) throw std::logic_error(invariant);
}

// Gathers the tiles of the live wall, dead wall, indicators, hands, ponds and melds and compares
// the sorted whole with a full set. A tile lost, doubled or left in two places makes the
// comparison fail.
void check_tiles(const Game& game) {
    std::vector<Pai> all;
    const auto add = [&all](const std::vector<Pai>& tiles) {
        all.insert(all.end(), tiles.begin(), tiles.end());
    };
    add(game.yama);
    add(game.wanpai);
    add(game.dora_markers);
    for (const auto& player : game.players) {
        add(player->tehais);
        add(player->ho);
        for (const Furo& furo : player->furos) add(furo.pais());
        // A meld counts as three tiles even when it is a kan, because the fourth tile is made up
        // for by the replacement draw. One kan and ten tiles in hand give 10 + 3 = 13.
        const std::size_t size = player->tehais.size() + 3 * player->furos.size();
        require(size == 13 || (size == 14 && player->id == game.current_actor),
                "a hand has 13 tiles, 14 on its turn");
    }
    static const Wall WHOLE_SET = sorted(ordered_wall(true));
    require(sorted(all) == WHOLE_SET, "every tile is somewhere, once");
    require(std::ssize(game.yama) == game.pipai, "pipai counts the live wall");
    // The bound is not an equality, since an indicator may be turned some events after its kan.
    // With two kans there may be two or three indicators.
    require(std::ssize(game.dora_markers) <= 1 + game.kan_count && game.kan_count <= 4,
            "an indicator for each of four kans at most");
}

// Follows the points from the events alone.
class Ledger {
public:
    // Must see the events of a game from its start and without gaps, as it keeps its own scores
    // and stick count. It expects the game to have applied an event's deltas before the listener
    // runs.
    void check(const Game& game, const Action& event) {
        if (event.is("start_kyoku")) require(event.kyotaku == sticks_, "the sticks carry over");
        if (event.is("reach_accepted")) ++sticks_;
        // Sticks leave the table with a win or with the end of the game. They stay after a drawn
        // hand, so the next start_kyoku has to announce the same number.
        if (event.is("hora") || event.is("end_game")) sticks_ = 0;
        int total = sticks_ * 1000;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            if (event.deltas) scores_[seat] += event.deltas->at(seat);
            // The last event is exempt from this comparison but not from the sum below. After one
            // accepted riichi the scores add up to 99000 and the stick makes 100000; at the end
            // the count is zero, so a leftover stick has to be in someone's score.
            require(event.is("end_game") || game.seat(seat).score == scores_[seat],
                    "scores follow the deltas");
            total += game.seat(seat).score;
        }
        require(total == 100000, "points and sticks add up");
    }

private:
    std::array<int, SEAT_COUNT> scores_{25000, 25000, 25000, 25000};
    int sticks_ = 0;
};

// Counts each seat's events, and holds its statistics against them when the game is over.
class Tally {
public:
    // Counts by actor and type while the game runs, and compares only at end_game, when the seats'
    // own counters are final.
    void check(const Game& game, const Action& event) {
        if (event.actor) ++counts_[*event.actor][*event.type];
        if (!event.is("end_game")) return;
        for (const auto& seat : game.players) {
            auto& count = counts_[seat->id];
            const int wins = seat->reach_ron_count + seat->reach_tsumo_count +
                             seat->open_ron_count + seat->open_tsumo_count +
                             seat->damaten_ron_count + seat->damaten_tsumo_count;
            // Both the winning hands and the sum of the six win counters must equal the hora
            // events, so a win has to land in exactly one of the six. A type that never occurred
            // reads as zero from the map.
            require(std::array{seat->chi_count, seat->pon_count, seat->daiminkan_count,
                               seat->kakan_count, seat->ankan_count, seat->reach_count,
                               seat->winning_kyoku_count, wins} ==
                        std::array{count["chi"], count["pon"], count["daiminkan"], count["kakan"],
                                   count["ankan"], count["reach_accepted"], count["hora"],
                                   count["hora"]},
                    "the statistics count the events");
            require(seat->yaku_counts.size() == 55, "the scorer names only known yaku");
        }
    }

private:
    std::array<std::map<std::string, int>, SEAT_COUNT> counts_;
};

// Tests the views and the referee's rules from a seat's side before it answers at random. The
// checks run first because they need the hand as it stands when the seat is asked.
class CheckingSeat : public arena::RandomSeat {
public:
    using RandomSeat::RandomSeat;

    Action respond_to_action(const Action& view) override {
        check_secrets(view);
        for (const Action& offer : view.possible_actions.value_or(std::vector<Action>{}))
            check_accepted(offer);
        // The list names what may not be discarded, so the rest of the hand has to be legal. This
        // catches a list that is too short, as the offers above do not cover discards.
        if (view.cannot_dahai) {
            for (const Pai& pai : tehais) {
                if (!contains(*view.cannot_dahai, pai)) check_accepted(discard_action(pai, false));
            }
        }
        return RandomSeat::respond_to_action(view);
    }

private:
    void check_secrets(const Action& view) const {
        if (view.is("tsumo"))
            require(view.pai->is_hidden() == (view.actor != id), "only the drawer sees a draw");
        if (view.is("tsumo") && view.actor != id)
            require(!view.possible_actions, "only the drawer gets its offers");
        if (!view.is("start_kyoku")) return;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            // Other hands must arrive as thirteen default tiles, while the seat's own entry must
            // match the hand it already holds.
            require(view.tehais->at(seat) == (seat == id ? tehais : std::vector<Pai>(13)),
                    "only its owner sees a hand");
        }
    }

    // Hands the referee a full set of answers, with the other three passing. An answer it refuses
    // throws, which fails the check; nothing is played.
    void check_accepted(const Action& answer) const {
        std::vector<Action> answers(SEAT_COUNT, none_action());
        answers[id] = answer;
        game.lock()->validate_responses(answers);
    }
};

TEST(RandomGames, KeepTheInvariantsAndReachTheRarePaths) {
    arena::Options options;
    options.seats.fill("checking");
    options.games = support::rounds(100);

    std::set<std::string> seen;
    options.prepare = [&seen](ActiveGame& game, int) {
        // Ledger and Tally live in the listener's own captures, so a game starts with fresh ones.
        // The lambda is mutable because both change with each event, while the set of seen events
        // is shared by the games.
        game.on_actionf(
            [&seen, &game, ledger = Ledger{}, tally = Tally{}](const Action& event) mutable {
                // A drawn hand is noted by its reason, which is how fanpai and kyushukyuhai can be
                // looked for below beside plain event types.
                seen.insert(event.reason.value_or(*event.type));
                ledger.check(game, event);
                tally.check(game, event);
                // A late indicator is turned while the replacement tile is on its way to the hand.
                if (event.actor || event.is("start_kyoku")) check_tiles(game);
            });
    };
    const arena::Result result =
        arena::run(options, {{"checking", [](const arena::SeatSetup& setup) {
                                  return std::make_shared<CheckingSeat>(setup.seed);
                              }}});

    for (const arena::Abort& abort : result.aborts)
        ADD_FAILURE() << "game " << abort.game << ": " << abort.reason;
    EXPECT_THAT(seen, testing::IsSupersetOf({"chi", "pon", "daiminkan", "ankan", "kakan",
                                             "reach_accepted", "hora", "fanpai", "kyushukyuhai"}));
}

}  // namespace
