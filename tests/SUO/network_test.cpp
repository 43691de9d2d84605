/*
 * Loads real model files into NeuralNetworkInference. The echo model makes results predictable,
 * since each output repeats one chosen input; the files of the refusal test are unfit in one way
 * each and must raise an error that names file and fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "SUO/model_writer.h"
#include "SUO/neural_network_inference.h"
#include "base/files.h"

namespace mahjong::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::filesystem::path write_file(const std::string& name, const std::string& bytes) {
    const auto path = base::writableFolder() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Five outputs, which repeat the first two and the last three inputs.
std::filesystem::path write_echo_model() {
    DenseModel model{.outputs = 5, .weights = std::vector<float>(5 * INPUT_SIZE)};
    // Inputs from both ends, so that a cut or shifted input would show in the outputs.
    const std::size_t echoed[] = {0, 1, INPUT_SIZE - 1, INPUT_SIZE - 2, INPUT_SIZE - 3};
    for (std::size_t output = 0; output < 5; ++output) {
        // Each output has its own row of INPUT_SIZE weights; a single 1 in it copies that input.
        model.weights[output * INPUT_SIZE + echoed[output]] = 1;
    }
    return write_file("echo", model_bytes(model));
}

TEST(Network, FeedsTheWholeInputAndReadsAsManyOutputsAsItsTypeHas) {
    NeuralNetworkInference chi(write_echo_model(), NNType::Chi);
    InputVector input{};
    input[1] = input.back() = 1;
    // Input 1 feeds output 1, and the last input feeds output 2. The model's fifth output is left
    // out, as a chi network has four.
    EXPECT_THAT(chi.run_inference(input), ElementsAre(0, 1, 1, 0));
    EXPECT_THAT(chi.run_inference({}), ElementsAre(0, 0, 0, 0));
}

TEST(Network, LoadsWithoutAWordOnStandardError) {
    testing::internal::CaptureStderr();
    const NeuralNetworkInference chi(write_echo_model(), NNType::Chi);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Network, GivesEachThreadItsOwnResult) {
    NeuralNetworkInference pon(write_echo_model(), NNType::Pon);
    const auto ask = [&](int marked) {
        InputVector input{};
        input[marked] = 1;
        for (int i = 0; i < 300; ++i) {
            // Both threads share one network but mark different inputs: a mixed-up result would
            // give 1, 0 where 0, 1 is due.
            ASSERT_THAT(pon.run_inference(input), ElementsAre(marked == 0, marked == 1));
        }
    };
    // Joins at the end of the test, before the network it uses is destroyed.
    const std::jthread other(ask, 0);
    ask(1);
}

TEST(Network, RefusesAModelThatDoesNotFitAndNamesItsFile) {
    const std::string good = model_bytes({.outputs = 4});
    // Chi needs 4 outputs. Three are refused, whereas the five of the echo model are accepted
    // above. INPUT_SIZE is 18904, so one input more is reported as 18905.
    const struct {
        std::string file, bytes, problem;
    } cases[] = {
        {"empty", "", "Not a whole"},
        {"truncated", good.substr(0, good.size() / 2), "Not a whole"},
        {"text", "not a model at all, but long enough to be one", "Not a whole"},
        {"few_inputs", model_bytes({.inputs = 136, .outputs = 4}), "takes 136 values"},
        {"many_inputs", model_bytes({.inputs = INPUT_SIZE + 1, .outputs = 4}), "takes 18905"},
        {"few_outputs", model_bytes({.outputs = 3}), "gives 3 values"},
        {"integers", cast_model_bytes(TensorType::Int32, TensorType::Int32), "Unsupported"},
        {"mixed", cast_model_bytes(TensorType::Float32, TensorType::Int32), "does not match"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { NeuralNetworkInference(write_file(c.file, c.bytes), NNType::Chi); },
                    ThrowsMessage<ModelError>(AllOf(HasSubstr(c.file), HasSubstr(c.problem))));
    }
    EXPECT_THAT([] { NeuralNetworkInference("absent", NNType::Chi); },
                ThrowsMessage<ModelError>(HasSubstr("absent")));
}

}  // namespace
}  // namespace mahjong::test
