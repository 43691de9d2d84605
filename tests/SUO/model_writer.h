// Writes TensorFlow Lite models of a single operator, so that the tests need no stored ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "SUO/input_vector.h"

namespace mahjong::test {

enum class TensorType : std::int8_t { Float32 = 0, Int32 = 2 };

// output[o] = sum over i of weights[o * inputs + i] * input[i]
struct DenseModel {
    int inputs = INPUT_SIZE;
    int outputs = 2;
    std::vector<float> weights = {};  // Missing ones are 0.
};

std::string model_bytes(const DenseModel& model);

// A model that only converts an input of the right size from one type to another.
std::string cast_model_bytes(TensorType from, TensorType to);

// All five models, with weights of either sign: their scores are nothing like probabilities.
void write_random_models(const std::filesystem::path& folder, unsigned seed);

}  // namespace mahjong::test
