/*
 * Assembles TensorFlow Lite models directly with FlatBuffers, without generated schema code.
 * ModelBuilder describes the tensors of one operator, and finish() wraps them in a layer, a graph
 * and a model; each model gets a builder of its own. The free functions return the bytes, or fill
 * the weights from a seeded generator and write one file per network type.
 */
#include "SUO/model_writer.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "SUO/nn_type.h"

namespace mahjong::test {
namespace {

using Table = flatbuffers::Offset<void>;

// The numbers below are the slots of the fields in TensorFlow Lite's schema.
class ModelBuilder {
public:
    std::string dense(DenseModel model) {
        constexpr int fully_connected = 9;
        constexpr int no_bias = -1;
        // Pads with zeros up to inputs times outputs, since the shape of the weight tensor
        // promises that many values.
        model.weights.resize(static_cast<std::size_t>(model.inputs) * model.outputs);
        return finish(fully_connected, {0, 2, no_bias},
                      {tensor({1, model.inputs}), tensor({1, model.outputs}),
                       tensor({model.outputs, model.inputs}, TensorType::Float32, 1)},
                      model.weights);
    }

    std::string cast(TensorType from, TensorType to) {
        constexpr int cast = 53;
        return finish(cast, {0}, {tensor({1, INPUT_SIZE}, from), tensor({1, INPUT_SIZE}, to)}, {});
    }

private:
    // Tensor 0 is the input of the graph and tensor 1 its output; buffer 1 holds the weights.
    std::string finish(int operation, const std::vector<int>& operands,
                       const std::vector<Table>& tensors, const std::vector<float>& weights) {
        // Built from the inside out: FlatBuffers can't begin a table or vector while another table
        // is open, so children come first and are passed on as offsets.
        const Table layer = table({{1, list(operands)}, {2, list<int>({1})}});
        const Table graph = table({{0, list(tensors)},
                                   {1, list<int>({0})},
                                   {2, list<int>({1})},
                                   {3, list<Table>({layer})}});
        // The operator's number goes into both slots that the schema has for it, the old one-byte
        // field and the wider one; 9 and 53 fit in either.
        const Table code = table({}, {{0, operation}, {2, 1}, {3, operation}});
        // Buffer 0 stays empty by convention: tensors that refer to it have no stored data.
        const Table buffers = list<Table>({table({}), table({{0, bytes(weights)}})});
        builder_.Finish(
            table({{1, list<Table>({code})}, {2, list<Table>({graph})}, {4, buffers}}, {{0, 3}}),
            "TFL3");
        return {reinterpret_cast<const char*>(builder_.GetBufferPointer()), builder_.GetSize()};
    }

    // A small number reads the same as one byte and as four, so every scalar is written as an int.
    Table table(std::initializer_list<std::pair<int, Table>> children,
                std::initializer_list<std::pair<int, int>> scalars = {}) {
        const auto start = builder_.StartTable();
        for (auto [slot, child] : children) {
            builder_.AddOffset(flatbuffers::FieldIndexToOffset(slot), child);
        }
        for (auto [slot, value] : scalars) {
            // A value equal to the default 0 isn't stored and reads back as 0, as with Float32 or
            // buffer 0.
            builder_.AddElement(flatbuffers::FieldIndexToOffset(slot), value, 0);
        }
        return builder_.EndTable(start);
    }

    template <class T>
    Table list(const std::vector<T>& items) {
        return builder_.CreateVector(items).Union();
    }

    Table bytes(const std::vector<float>& values) {
        const std::size_t size = values.size() * sizeof(float);
        // Must come right before the vector it aligns, so that the weights start on a 16-byte
        // boundary of the model.
        builder_.ForceVectorAlignment(size, 1, 16);
        return builder_.CreateVector(reinterpret_cast<const std::uint8_t*>(values.data()), size)
            .Union();
    }

    Table tensor(const std::vector<int>& shape, TensorType type = TensorType::Float32,
                 int buffer = 0) {
        return table({{0, list(shape)}}, {{1, static_cast<int>(type)}, {2, buffer}});
    }

    flatbuffers::FlatBufferBuilder builder_;
};

}  // namespace

std::string model_bytes(const DenseModel& model) {
    return ModelBuilder().dense(model);
}

std::string cast_model_bytes(TensorType from, TensorType to) {
    return ModelBuilder().cast(from, to);
}

void write_random_models(const std::filesystem::path& folder, unsigned seed) {
    // One generator runs through all the types, so the seed settles every file, in the order of
    // ALL_NN_TYPES.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> weight(-1, 1);
    for (const NNType type : ALL_NN_TYPES) {
        DenseModel model{.outputs = static_cast<int>(traits(type).outputs)};
        model.weights.resize(INPUT_SIZE * traits(type).outputs);
        std::ranges::generate(model.weights, [&] { return weight(random); });
        std::ofstream(folder / traits(type).file, std::ios::binary) << model_bytes(model);
    }
}

}  // namespace mahjong::test
