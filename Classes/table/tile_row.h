// Shows a list of placed tiles with as many sprites as it takes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "table/kit/pai2d.h"
#include "table/model/layout.h"

class TileRow : public engine::Node {
public:
    TileRow() = default;
    explicit TileRow(const table::Placements& placements) { show(placements); }

    // Cheap enough for every frame. A sprite keeps its tint and its animations.
    void show(const table::Placements& placements);

    const std::vector<std::shared_ptr<Pai2D>>& sprites() const { return sprites_; }
    // The index of the first tile at a point of the screen.
    std::optional<int> indexAt(engine::Point point) const;

private:
    std::vector<std::shared_ptr<Pai2D>> sprites_;
};
