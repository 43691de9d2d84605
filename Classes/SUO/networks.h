// How a decision asks its five networks. In play they are the package's models; the development
// tools put other models, a teacher or a recorder in their place and run the same decision.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "SUO/input_vector.h"
#include "SUO/neural_network_inference.h"
#include "SUO/nn_type.h"

namespace mahjong {

struct Action;
class SGame;

struct Question {
    NNType network;
    const SGame& game;
    // The event being answered, with the legal answers in `possible_actions` or `cannot_dahai`.
    const Action& view;
    // For Pon, Kan and Reach, the offer at stake; null for Chi, which picks among the offers. For
    // Dahai, the riichi, chi or pon that the discard would follow, or null if it is to be made now.
    const Action* candidate = nullptr;

    // The planes as they stand, or as they would after the chi or pon that a discard would follow.
    InputVector input() const;
};

class Networks {
public:
    virtual ~Networks() = default;

    // Returns traits(question.network).outputs scores.
    virtual std::vector<float> ask(const Question& question) = 0;
};

// The package's five models, which all players of the process share. Throws ModelError.
Networks& shared_networks();

// Five models of its own, for a thread that should not queue behind others.
class ModelSet : public Networks {
public:
    // An empty `folder` stands for the package. Throws ModelError.
    explicit ModelSet(const std::filesystem::path& folder = {});

    std::vector<float> run(NNType type, const InputVector& input);
    std::vector<float> ask(const Question& question) override;

private:
    std::map<NNType, NeuralNetworkInference> networks_;
};

}  // namespace mahjong
