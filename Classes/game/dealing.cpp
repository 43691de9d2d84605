/*
 * Shuffles the players into their seats with a ChaCha generator seeded by one random-device value.
 */
#include "game/dealing.h"

#include <algorithm>
#include <random>

#include "game/chacha.h"

namespace mahjong {

void shuffle_seats(Players& players) {
    ChaCha<20> generator(std::random_device("/dev/urandom")());
    std::shuffle(players.begin(), players.end(), generator);
}

}  // namespace mahjong
