// One network: a TensorFlow Lite model with its interpreter, checked when it is loaded.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "SUO/input_vector.h"
#include "SUO/nn_type.h"

namespace mahjong {

// A model that is missing, damaged or does not fit, or that failed to run. The text names its file.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NeuralNetworkInference {
public:
    // A relative `file` is looked up along the search paths. Throws ModelError.
    NeuralNetworkInference(const std::filesystem::path& file, NNType type);
    // For a model of the development tools, which has outputs of its own.
    NeuralNetworkInference(const std::filesystem::path& file, NNType type, std::size_t outputs);
    ~NeuralNetworkInference();

    // As many of the model's first outputs as were asked for. Callable from any thread.
    std::vector<float> run_inference(const InputVector& input);

private:
    class Interpreter;

    NNType type_;
    std::unique_ptr<Interpreter> interpreter_;
    std::mutex mutex_;
};

// The package's network of one type, which all players of the process share.
template <NNType type>
struct SharedNetwork {
    // The first call loads the model; if that throws, the next call tries again.
    static NeuralNetworkInference* getInstance() {
        static NeuralNetworkInference network(traits(type).file, type);
        return &network;
    }
};

using DahaiNeuralNetworkInference = SharedNetwork<NNType::Dahai>;
using ChiNeuralNetworkInference = SharedNetwork<NNType::Chi>;
using PonNeuralNetworkInference = SharedNetwork<NNType::Pon>;
using KanNeuralNetworkInference = SharedNetwork<NNType::Kan>;
using ReachNeuralNetworkInference = SharedNetwork<NNType::Reach>;

}  // namespace mahjong
