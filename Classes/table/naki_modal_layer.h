// The call chooser: the ways to make a call, side by side. A tap selects one, a double tap takes
// it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "table/count_down.h"
#include "table/tile_row.h"

class NakiModalLayer : public engine::Layer {
public:
    using Chosen = std::function<void(int candidate)>;

    // With `seconds`, the selected row is taken when they run out. The row equal to `advice` is
    // blue. `chosen` is called once, and then the chooser removes itself.
    NakiModalLayer(const std::vector<table::Tiles>& candidates, std::optional<float> seconds,
                   const std::optional<table::Tiles>& advice, Chosen chosen);

    const std::vector<std::shared_ptr<TileRow>>& rows() const { return rows_; }

private:
    void tehais2tehais2d(const std::vector<table::Tiles>& candidates,
                         const std::optional<table::Tiles>& advice);
    void addTimer(std::optional<float> seconds);
    std::optional<int> rowAt(engine::Point point) const;
    void onSingleTap(engine::Point point);
    void onDoubleTap(engine::Point point);
    void select(int row);
    void drawConsumeds();
    void closeLayer(int row);

    Chosen chosen_;
    std::vector<std::shared_ptr<TileRow>> rows_;
    int selected_row_ = 0;
    std::optional<int> advised_row_;
    std::shared_ptr<CountDown> timer_label_;
};
