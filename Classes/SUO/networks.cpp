/*
 * Routes a decision's question to the network it names and returns the raw scores. Question::input
 * picks the planes to show, and both implementations of Networks feed them to run_inference, one
 * through pointers to process-wide instances and the other through models that it owns.
 */
#include "SUO/networks.h"

#include <map>

#include "SUO/sgame.h"

namespace mahjong {
namespace {

class SharedNetworks : public Networks {
public:
    std::vector<float> ask(const Question& question) override {
        return networks_.at(question.network)->run_inference(question.input());
    }

private:
    // Filling the map calls each getInstance, so building this object loads the models that are
    // not loaded yet. The pointers are to static objects and are not owned.
    const std::map<NNType, NeuralNetworkInference*> networks_{
        {NNType::Kan, KanNeuralNetworkInference::getInstance()},
        {NNType::Reach, ReachNeuralNetworkInference::getInstance()},
        {NNType::Dahai, DahaiNeuralNetworkInference::getInstance()},
        {NNType::Pon, PonNeuralNetworkInference::getInstance()},
        {NNType::Chi, ChiNeuralNetworkInference::getInstance()},
    };
};

}  // namespace

InputVector Question::input() const {
    // Tiles move only for a discard after a chi or pon. A candidate without `consumed`, such as
    // riichi, takes nothing from the hand.
    const bool after_call = network == NNType::Dahai && candidate && candidate->consumed;
    return after_call ? game.planes().update_temp_plains(*candidate, game.getMe())
                      : game.planes().plains2flat();
}

Networks& shared_networks() {
    static SharedNetworks networks;
    return networks;
}

ModelSet::ModelSet(const std::filesystem::path& folder) {
    // An absolute name, so that a missing file is not made up for from the search paths.
    const auto location = folder.empty() ? folder : std::filesystem::absolute(folder);
    for (const NNType type : ALL_NN_TYPES) {
        // Built in place, because the mutex inside makes a network neither copyable nor movable.
        networks_.try_emplace(type, location / traits(type).file, type);
    }
}

std::vector<float> ModelSet::run(NNType type, const InputVector& input) {
    return networks_.at(type).run_inference(input);
}

std::vector<float> ModelSet::ask(const Question& question) {
    return run(question.network, question.input());
}

}  // namespace mahjong
