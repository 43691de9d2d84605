/*
 * Turns a model file into something that can be asked for scores. Loading reads the file, builds
 * the TensorFlow Lite objects on top of its bytes and checks the tensors, so a graph of the wrong
 * size or type fails then and not in play. After that, run_inference takes the lock, copies the
 * planes into the input tensor, invokes the graph and copies the scores out. Problems found on the
 * way go through require or fail and end as a ModelError.
 */
#include "SUO/neural_network_inference.h"

#include <fmt/core.h>
#include <tensorflow/lite/c/c_api.h>

#include <algorithm>
#include <mutex>
#include <source_location>
#include <string>

#include "base/files.h"
#include "base/trace.h"

namespace mahjong {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Works from the size in bytes, so the count means something only for float tensors; check_tensors
// looks at the type first.
std::size_t float_count(const TfLiteTensor* tensor) {
    return TfLiteTensorByteSize(tensor) / sizeof(float);
}

}  // namespace

class NeuralNetworkInference::Interpreter {
public:
    Interpreter(const std::filesystem::path& file, std::size_t outputs)
        : file_(file.string()), outputs_(outputs) {
        load_model();
        build_interpreter();
        check_tensors();
    }

    std::vector<float> respond2action(const InputVector& input) {
        // Widens each byte of 0 or 1 to 0.0 or 1.0. The copy fits because check_tensors has
        // required exactly INPUT_SIZE floats.
        std::ranges::copy(input, static_cast<float*>(TfLiteTensorData(input_tensor())));
        require(TfLiteInterpreterInvoke(interpreter_.get()) == kTfLiteOk, "Failed to invoke");
        const auto* output = static_cast<const float*>(TfLiteTensorData(output_tensor()));
        // Returns a copy, since the tensor's memory belongs to the interpreter and the next run
        // overwrites it.
        return {output, output + outputs_};
    }

private:
    void load_model() {
        try {
            bytes_ = base::readFile(file_);
        } catch (const base::FileError& error) {
            // Turned into a ModelError, so that callers have one type to catch for a file that is
            // missing and one that is damaged.
            fail(error.what());
        }
        // TfLiteModelCreate does not copy the buffer, so bytes_ must stay unchanged for as long as
        // the model is in use.
        model_.reset(TfLiteModelCreate(bytes_.data(), bytes_.size()));
        require(model_ != nullptr, "Not a whole TensorFlow Lite model");
    }

    void build_interpreter() {
        const Owned<TfLiteInterpreterOptions> options(TfLiteInterpreterOptionsCreate(),
                                                      TfLiteInterpreterOptionsDelete);
        // The default of four threads is slower on networks this small. No delegate: the XNNPACK
        // one inside the library writes past a heap buffer on AMD Zen and Zen+.
        TfLiteInterpreterOptionsSetNumThreads(options.get(), 1);

        interpreter_.reset(TfLiteInterpreterCreate(model_.get(), options.get()));
        require(interpreter_ != nullptr, "Failed to construct interpreter");
        // The tensors get their memory here, so this has to succeed before respond2action can
        // write to the input.
        require(TfLiteInterpreterAllocateTensors(interpreter_.get()) == kTfLiteOk,
                "Failed to allocate tensors");
    }

    void check_tensors() const {
        require(TfLiteInterpreterGetInputTensorCount(interpreter_.get()) > 0 &&
                    TfLiteInterpreterGetOutputTensorCount(interpreter_.get()) > 0,
                "The graph lacks an input or an output");
        const int input_type = TfLiteTensorType(input_tensor());
        const int output_type = TfLiteTensorType(output_tensor());
        require(input_type == output_type,
                fmt::format("Type of graph's input ({}) does not match type of its output ({}).",
                            input_type, output_type));
        require(input_type == kTfLiteFloat32,
                fmt::format("Unsupported type of graph's input: {}.", input_type));
        // 139 planes of 34 kinds by 4 cells make 18904 floats, or 75616 bytes. Only the total is
        // compared, not the shape.
        require(float_count(input_tensor()) == INPUT_SIZE,
                fmt::format("The graph takes {} values, not {}", float_count(input_tensor()),
                            INPUT_SIZE));
        // A graph may give more than is asked for, as respond2action returns just the first
        // outputs_ values. Where 2 are wanted, a graph of 3 passes and a graph of 1 fails.
        require(float_count(output_tensor()) >= outputs_,
                fmt::format("The graph gives {} values, fewer than {}",
                            float_count(output_tensor()), outputs_));
    }

    TfLiteTensor* input_tensor() const {
        return TfLiteInterpreterGetInputTensor(interpreter_.get(), 0);
    }

    const TfLiteTensor* output_tensor() const {
        return TfLiteInterpreterGetOutputTensor(interpreter_.get(), 0);
    }

    // The default argument is evaluated where require is called, so the text names the line of the
    // failed check. Passing `where` on keeps fail from naming the line below instead.
    void require(bool condition, std::string_view problem,
                 std::source_location where = std::source_location::current()) const {
        if (!condition) fail(problem, where);
    }

    [[noreturn]] void fail(std::string_view problem,
                           std::source_location where = std::source_location::current()) const {
        const auto source = std::filesystem::path(where.file_name()).filename().string();
        throw ModelError(fmt::format("ERR: {}({}): {} (model file \"{}\")", source, where.line(),
                                     problem, file_));
    }

    std::string file_;
    std::size_t outputs_;
    // Each of these works in place on those before it, so their order matters.
    std::string bytes_;
    // Destruction runs in reverse order, so the interpreter goes before the model and the model
    // before its bytes.
    Owned<TfLiteModel> model_{nullptr, TfLiteModelDelete};
    Owned<TfLiteInterpreter> interpreter_{nullptr, TfLiteInterpreterDelete};
};

NeuralNetworkInference::NeuralNetworkInference(const std::filesystem::path& file, NNType type)
    : NeuralNetworkInference(file, type, traits(type).outputs) {}

NeuralNetworkInference::NeuralNetworkInference(const std::filesystem::path& file, NNType type,
                                               std::size_t outputs)
    : type_(type), interpreter_(std::make_unique<Interpreter>(file, outputs)) {}

NeuralNetworkInference::~NeuralNetworkInference() {
    base::trace("Call destructor of {}NeuralNetworkInference from SUO", traits(type_).name);
}

std::vector<float> NeuralNetworkInference::run_inference(const InputVector& input) {
    // The tensors are state shared by all callers, so one lock covers filling, invoking and
    // copying out. Callers of the same network wait for each other; those of different networks do
    // not.
    const std::lock_guard lock(mutex_);
    return interpreter_->respond2action(input);
}

}  // namespace mahjong
