/*
 * Plays a run of games on several threads and adds up how each position fared. run() checks the
 * seat kinds, then its workers take game numbers from a shared counter and pass each to
 * play_game(). There a generator made from the seed and the game number supplies the seats' seeds,
 * the seating and the walls, so the thread that plays a game has no say in its chance. A mutex
 * guards the shared result, and a game that throws becomes an abort while the others go on.
 */
#include "arena/arena.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "base/current_error.h"
#include "game/chacha.h"
#include "game/game_log.h"

namespace arena {
namespace {

using namespace mahjong;

Players make_seats(const Options& options, const SeatKinds& kinds, int game, ChaCha<>& chance) {
    Players seats;
    for (int position = 0; position < SEAT_COUNT; ++position) {
        const std::string& kind = options.seats[position];
        // Drawn in a statement of its own because the operands of | have no fixed order of
        // evaluation; the first draw must be the upper half every time for a seed to repeat.
        const std::uint64_t high = chance();
        const SeatSetup setup{kind + std::to_string(position), position, game,
                              high << 32 | chance()};
        seats.push_back(kinds.at(kind)(setup));
        seats.back()->name = setup.name;
    }
    return seats;
}

void play_logged(ActiveGame& game, const std::filesystem::path& path) {
    const auto log = std::make_shared<GameLogWriter>(path);
    game.zlog = log;
    game.zon_responsesf(Game::zwrite_action);
    game.play();
    // Turns a failed write into an exception, so that run() lists the game as aborted.
    if (!log->close()) throw std::runtime_error("cannot write " + path.string());
}

void add_game(SeatTally& tally, const Player& seat) {
    // Ranks start at 1, so a second place adds to places[1].
    ++tally.places.at(seat.rank() - 1);
    tally.hands += seat.kyouku_count;
    tally.wins += seat.winning_kyoku_count;
    tally.deal_ins += seat.hoju_ritsu_count;
    tally.riichis += seat.reach_count;
    tally.open_hands += seat.open_hand_count;
}

}  // namespace

PlayedGame play_game(const Options& options, const SeatKinds& kinds, int index) {
    ChaCha<> chance(options.seed, index);
    const Players seats = make_seats(options, kinds, index, chance);
    // A copy that carries on after the draws for the seats. Both callbacks share it, and they own
    // it because the game may outlive this function.
    const auto generator = std::make_shared<ChaCha<>>(chance);
    const auto game = ActiveGame::create(
        seats,
        {.arrange_seats = [generator](Players& order) { std::ranges::shuffle(order, *generator); },
         .next_wall = [generator](bool aka) { return shuffled_wall(aka, *generator); }});
    game->game_type = options.game_type;
    game->aka_ari = 1;
    // Comes after the settings above, so that the hook can override them.
    if (options.prepare) options.prepare(*game, index);

    if (options.logs.empty()) {
        game->play();
    } else {
        // Seed 1 and index 12 give "1-000012.mjson".
        play_logged(*game, options.logs / fmt::format("{}-{:06}.mjson", options.seed, index));
    }
    for (const auto& seat : seats) seat->close();
    // The const list still has the order of the options, which run() relies on to match seats with
    // tallies.
    return {game, seats};
}

Result run(const Options& options, const SeatKinds& kinds) {
    Result result;
    for (int position = 0; position < SEAT_COUNT; ++position) {
        const std::string& kind = options.seats[position];
        // Checked before a thread starts: here the exception reaches the caller, while inside a
        // game it would only count as an abort.
        if (!kinds.contains(kind)) throw std::invalid_argument("unknown seat kind: " + kind);
        result.seats[position].kind = kind;
    }
    if (!options.logs.empty()) std::filesystem::create_directories(options.logs);

    std::mutex mutex;  // guards the result
    const auto play_and_count = [&](int index) {
        // Left unlocked during the game, or the workers would play one at a time.
        std::unique_lock lock(mutex, std::defer_lock);
        try {
            const PlayedGame played = play_game(options, kinds, index);
            lock.lock();
            for (int position = 0; position < SEAT_COUNT; ++position)
                add_game(result.seats[position], *played.seats[position]);
        } catch (...) {
            // The exception may come from the game, without the lock, or from the tally, with it;
            // locking twice would throw again, out of the thread.
            if (!lock) lock.lock();
            result.aborts.push_back({index, base::current_error()});
        }
        // Still under the lock, which also keeps the progress calls apart. Aborted games count
        // here too.
        ++result.games;
        if (options.progress) options.progress(result.games);
    };

    const auto start = std::chrono::steady_clock::now();
    // Each worker steps the counter once past the end; 64 bits leave room for that even with the
    // largest int of games.
    std::atomic<std::int64_t> next_game = 0;
    // No more threads than games: 8 jobs for 3 games start 3.
    std::vector<std::jthread> workers(std::max(1, std::min(options.jobs, options.games)));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::int64_t index; (index = next_game++) < options.games;)
                play_and_count(static_cast<int>(index));
        });
    }
    // Destroying a jthread joins it, so from here on the result is complete and can be read
    // without the lock.
    workers.clear();
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Games end in varying order, so the aborts are put back in the order of play.
    std::ranges::sort(result.aborts, {}, &Abort::game);
    return result;
}

}  // namespace arena
