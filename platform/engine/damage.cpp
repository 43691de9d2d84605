/*
 * Finds what differs between two frames by comparing their quads. Both lists are cut into quads,
 * equal ones are paired greedily from front to back, and the bounds of the rest, old and new, are
 * united.
 */
#include "engine/damage.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

// A view into a DrawList, which must outlive it. Equality looks at the batch's material and clip,
// not its identity, so a quad still matches after moving to another batch.
struct Quad {
    const Batch* batch;
    std::span<const Vertex> vertices;

    bool operator==(const Quad& other) const {
        return batch->material == other.batch->material && batch->clip == other.batch->clip &&
               std::ranges::equal(vertices, other.vertices);
    }
};

std::vector<Quad> quadsOf(const DrawList& list) {
    std::vector<Quad> quads;
    // Runs on across batches, as their vertices lie one after another in a single array.
    const Vertex* next = list.vertices.data();
    for (const Batch& batch : list.batches) {
        for (int i = 0; i < batch.vertexCount; i += kVerticesPerQuad, next += kVerticesPerQuad) {
            quads.push_back({&batch, {next, kVerticesPerQuad}});
        }
    }
    return quads;
}

void extend(std::optional<Rect>& area, const Quad& quad) {
    for (const Vertex& vertex : quad.vertices) {
        const Rect point{vertex.position, {}};
        area = area ? area->unionWith(point) : point;
    }
}

}  // namespace

// Quads are paired off in their order. A pixel that no unpaired quad touches is drawn alike.
std::optional<Rect> changedArea(const DrawList& before, const DrawList& after) {
    const std::vector<Quad> old = quadsOf(before);
    std::optional<Rect> area;
    auto unpaired = old.begin();
    for (const Quad& quad : quadsOf(after)) {
        // The search never goes back, so pairs can't cross and a changed order counts as a change.
        // With A B C before and A C D after, A and C pair up, while B and D make up the area.
        const auto twin = std::find(unpaired, old.end(), quad);
        if (twin == old.end()) {
            extend(area, quad);
            continue;
        }
        for (; unpaired != twin; ++unpaired) extend(area, *unpaired);
        ++unpaired;
    }
    // Old quads left over have vanished from the screen, and what they covered must be redrawn.
    for (; unpaired != old.end(); ++unpaired) extend(area, *unpaired);
    return area;
}

}  // namespace engine
