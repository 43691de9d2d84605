/*
 * Checks where the chance in a real game comes from: the ChaCha core against a published result,
 * then the seat order and the wall by what they give. The games and walls take no seed here, so
 * those tests rest on very long odds.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/active_game.h"
#include "game/chacha.h"
#include "game/local_tsumogiri.h"
#include "game/tile_lists.h"
#include "support/scripted_wall.h"

namespace {

using namespace mahjong;

TEST(ChaCha, GivesTheBlockOfRfc8439) {
    const ChaChaBlock block =
        chacha_core({0x61707865, 0x3320646e, 0x79622d32, 0x6b206574, 0x03020100, 0x07060504,
                     0x0b0a0908, 0x0f0e0d0c, 0x13121110, 0x17161514, 0x1b1a1918, 0x1f1e1d1c,
                     0x00000001, 0x09000000, 0x4a000000, 0x00000000});
    EXPECT_THAT(block, testing::ElementsAre(0xe4e7f110, 0x15593bd1, 0x1fdd0f50, 0xc47120a3,
                                            0xc7f4d1c7, 0x0368c033, 0x9aaa2204, 0x4e6cd4c3,
                                            0x466482d2, 0x09aa9f07, 0x05d7c214, 0xa2028bd9,
                                            0xd19c12b5, 0xb94e16de, 0xe883d0cb, 0x4e3c50a2));
}

TEST(Chance, ARealGameShufflesItsSeats) {
    Players players;
    while (players.size() < SEAT_COUNT) players.push_back(std::make_shared<LocalTsumogiri>());
    // Missing one of the 24 orders by chance is less likely than one in 10^17.
    std::set<Players> orders;
    // The same four pointers go into each game and the set compares them by address, so its size
    // is the number of orders seen, at most 4! = 24.
    for (int i = 0; i < 1000; ++i) orders.insert(ActiveGame::create(players)->players);
    EXPECT_EQ(orders.size(), 24u);
}

TEST(Chance, EachRealWallIsNewAndHasRedFivesOnlyWhenAsked) {
    // Takes the wall by value, so the erasing leaves the caller's wall whole.
    const auto red_tiles = [](Wall wall) {
        std::erase_if(wall, [](const Pai& pai) { return !pai.red; });
        return sorted(wall);
    };
    EXPECT_NE(random_wall(true), random_wall(true));
    EXPECT_EQ(red_tiles(random_wall(true)), support::tiles("0m 0p 0s"));
    const Wall plain = random_wall(false);
    EXPECT_EQ(red_tiles(plain), support::tiles(""));
    // Without reds, plain fives fill their places: still four of each kind.
    for (int kind = 0; kind < NUM_KINDS; ++kind) EXPECT_EQ(count_kind(plain, kind), 4);
}

}  // namespace
