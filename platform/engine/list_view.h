// A clipped vertical list of rows of one height, filled from the top and scrolled by dragging or
// by the wheel. Its position is its lower left corner. Only the rows in view exist.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/sprite.h"

namespace engine {

class ListView : public Node {
public:
    // Fills an empty row, which is as wide as the list, each time the row comes into view.
    using RowBuilder = std::function<void(std::size_t index, Node& row)>;
    // `location` is on the screen, to be tested with a child's containsScreenPoint().
    using RowTapHandler = std::function<void(std::size_t index, Node& row, Point location)>;

    ListView(Size size, float rowHeight, RowBuilder buildRow);

    // Sets the number of rows and builds those in view anew. A list is empty until then.
    void reload(std::size_t rowCount);
    std::size_t rowCount() const { return rowCount_; }
    // Null while the row is out of view.
    std::shared_ptr<Node> row(std::size_t index) const;
    void onRowTapped(RowTapHandler handler) { rowTapped_ = std::move(handler); }

    // How far the rows have moved up: 0 shows the first row, maxScroll() the last.
    float scroll() const { return scroll_; }
    float maxScroll() const;
    void scrollTo(float scroll);
    void scrollTo(float scroll, float seconds);

private:
    struct Drag {
        Point start;
        float startScroll;
        float gearing;  // scroll per unit that the finger moves up
        bool tapping = true;
    };

    bool beginDrag(const Touch& touch);
    void continueDrag(const Touch& touch);
    void endDrag(const Touch& touch);
    bool turnWheel(Point location, float notches);
    void placeRows();
    void placeScrollBar();

    float rowHeight_;
    RowBuilder buildRow_;
    RowTapHandler rowTapped_;
    std::size_t rowCount_ = 0;
    float scroll_ = 0;
    std::map<std::size_t, std::shared_ptr<Node>> rows_;
    std::shared_ptr<ColorRect> scrollBar_;
    std::optional<Drag> drag_;
};

}  // namespace engine
