/*
 * Builds the messages that bring a mirror to a deal, and plays both sides around it: what the
 * table announces and what the networks answer. A table's constructor sends opening(), and a test
 * then goes on with play() and accept_reach(). When the game asks a network, ask() keeps the input
 * for the test to inspect and returns the scores found in `outputs`.
 */
#include "SUO/scripted_table.h"

namespace mahjong::test {

std::vector<Action> opening(const Deal& deal) {
    const std::vector hidden_hands(SEAT_COUNT, std::vector<Pai>(13));
    // Scores reach a mirror only with the end of a hand.
    const Action earlier_result = Action::Builder()
                                      .type("ryukyoku")
                                      .reason("fanpai")
                                      .tehais(hidden_hands)
                                      .tenpais(std::vector<bool>(SEAT_COUNT))
                                      .deltas(std::vector<int>(SEAT_COUNT))
                                      .scores(deal.scores)
                                      .build();
    return {Action::Builder().type("start_game").id(deal.me).names({"a", "b", "c", "d"}).build(),
            earlier_result, start_kyoku(deal)};
}

Action start_kyoku(const Deal& deal) {
    std::vector hands(SEAT_COUNT, std::vector<Pai>(13));
    // The other three hands stay at thirteen default tiles, as a mirror sees them.
    hands[deal.me] = Pai::strToPais(deal.hand);
    return Action::Builder()
        .type("start_kyoku")
        .bakaze(Pai(deal.bakaze))
        .kyoku(deal.kyoku)
        .honba(deal.honba)
        .kyotaku(0)
        .oya(deal.oya)
        .dora_marker(Pai(deal.dora_marker))
        .tehais(hands)
        .build();
}

void ScriptedNetworks::prefer(std::string_view pais, float rest) {
    std::vector<float>& scores = outputs[NNType::Dahai];
    // The old scores are wiped, so a second call does not add to the first. The leads halve: three
    // tiles get rest + 0.5, + 0.25 and + 0.125. A kind named twice collects both of its leads.
    scores.assign(NUM_KINDS, rest);
    float lead = 1;
    for (const Pai pai : Pai::strToPais(pais)) scores[pai.id] += lead /= 2;
}

std::vector<float> ScriptedNetworks::ask(const Question& question) {
    last_input = question.input();
    // at() throws if a test has removed the entry of this network.
    return outputs.at(question.network);
}

Action ScriptedTable::play(const std::vector<Action>& messages) {
    Action answer;
    // An empty list returns a default Action.
    for (const Action& message : messages) answer = game.onAction(message);
    return answer;
}

void ScriptedTable::accept_reach(int seat) {
    std::vector<int> deltas(SEAT_COUNT);
    deltas[seat] = -RIICHI_STICK;
    Action accepted = Action::Builder().type("reach_accepted").actor(seat).deltas(deltas).build();
    // The new scores come from the mirror itself, worked out from the deltas before it hears the
    // message.
    accepted.scores = game.get_scores(deltas);
    game.onAction(accepted);
}

}  // namespace mahjong::test
