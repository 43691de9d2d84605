// A mirror whose messages and whose networks' answers are both written by the test.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "SUO/sgame.h"
#include "game/action_type.h"
#include "support/messages.h"

namespace mahjong::test {

using namespace support::messages;

struct Deal {
    std::string hand;
    int me = 0;
    int oya = 0;
    std::string bakaze = "E";
    int kyoku = 1;
    int honba = 0;
    std::string dora_marker = "N";
    std::vector<int> scores = {25000, 25000, 25000, 25000};
};

// The messages up to the deal, and the deal.
std::vector<Action> opening(const Deal& deal);
Action start_kyoku(const Deal& deal);

class ScriptedNetworks : public Networks {
public:
    // Until told otherwise, the networks pass and score all discards alike.
    std::map<NNType, std::vector<float>> outputs{{NNType::Dahai, std::vector<float>(NUM_KINDS)},
                                                 {NNType::Chi, {1, 0, 0, 0}},
                                                 {NNType::Pon, {1, 0}},
                                                 {NNType::Kan, {1, 0}},
                                                 {NNType::Reach, {1, 0}}};
    InputVector last_input{};

    // Scores these discards in falling order, all of them above `rest`.
    void prefer(std::string_view pais, float rest = 0);
    std::vector<float> ask(const Question& question) override;
};

struct ScriptedTable {
    ScriptedNetworks networks;
    SGame game{"SUO1", "default", networks};

    explicit ScriptedTable(const Deal& deal) { play(opening(deal)); }

    // Returns the answer to the last message.
    Action play(const std::vector<Action>& messages);
    // Another seat draws, and discards `pai`.
    Action turn_of(int seat, std::string_view pai) { return play({tsumo(seat), dahai(seat, pai)}); }
    void accept_reach(int seat);
};

}  // namespace mahjong::test
