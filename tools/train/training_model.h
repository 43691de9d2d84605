// The model that export.py writes for training: it gives every output of the network at once,
// and the features that they were computed from.
#pragma once

#include <algorithm>
#include <bit>
#include <filesystem>

#include "SUO/neural_network_inference.h"
#include "train/choices.h"
#include "train/position.h"

namespace train {

// As features.py has them: the kinds of the 14 rows, the rows, and the row for the table.
inline constexpr std::size_t FEATURES = 14 + 14 * 125 + 64;

struct Reading {
    Logits logits;
    float value;
    ByKind deal_in_chance;
    ByKind deal_in_risk;  // The expected loss in points.
    std::array<float, FEATURES> features;
};

class TrainingModel {
public:
    explicit TrainingModel(const std::filesystem::path& file)
        : network_(file, mahjong::NNType::Dahai, OUTPUTS) {}

    Reading read(const mahjong::InputVector& input) {
        std::array<float, OUTPUTS> outputs;
        std::ranges::copy(network_.run_inference(input), outputs.begin());
        return std::bit_cast<Reading>(outputs);
    }

private:
    static constexpr std::size_t OUTPUTS = sizeof(Reading) / sizeof(float);

    mahjong::NeuralNetworkInference network_;
};

}  // namespace train
