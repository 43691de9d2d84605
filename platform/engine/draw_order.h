// Flattens a tree into the order in which it is drawn. Input goes through it backwards.
#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"

namespace engine {

// What a node inherits from those above it.
struct Placement {
    Transform toScreen;
    float opacity = 1;
    std::optional<Rect> clip;  // on the screen
};

struct PlacedNode {
    Node* node;
    Placement placement;
};

// The visible nodes of the trees, each tree above the one before.
std::vector<PlacedNode> inDrawOrder(const std::vector<Node*>& roots);

}  // namespace engine
