// The advisor's panel of training mode: each tile of the hand with its discard score.
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "table/model/table_state.h"

class ProbLayer : public engine::Layer {
public:
    // `probabilities` go by tile kind, and are empty when the advice is not a discard. A double
    // tap on the panel calls `closed` and removes it.
    ProbLayer(table::Tiles hand, std::vector<float> probabilities, std::function<void()> closed);

private:
    void buildRow(std::size_t index, engine::Node& row) const;
    void onDoubleTap(engine::Point point);

    table::Tiles tiles_;
    std::vector<float> probabilities_;
    std::function<void()> closed_;
    std::shared_ptr<engine::Node> background_;
};
