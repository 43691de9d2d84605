/*
 * Works lists through the screen driver and reads from them what a player would see. Reading
 * scrolls to each row in turn and gathers its labels; tapping by text searches that result, then
 * scrolls back to the row it found. Both look the list view up anew at each step instead of
 * keeping a reference. A missing list, row or back button ends the test with an exception that
 * says what was missing.
 */
#include "menus/menu_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/viewport.h"

namespace support {

engine::ListView& MenuTest::list() const {
    const auto found = driver.find<engine::ListView>();
    if (!found) throw std::runtime_error("no list is shown");
    return *found;
}

// The offset is the index times the height of row 0, so the rows must be equally high: with rows
// of 80, row 3 is sought at 240. The index must be that of an existing row.
engine::Node& MenuTest::scrollToRow(std::size_t index) {
    list().scrollTo(0);
    list().scrollTo(index * list().row(0)->size().height);
    return *list().row(index);
}

std::vector<Texts> MenuTest::readList() {
    std::vector<Texts> rows(list().rowCount());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        auto parts = scrollToRow(index).children();
        // Children come in the order of the node's own list, which need not be that on the screen,
        // so they are sorted by x. Labels at the same x keep their order.
        std::ranges::stable_sort(parts, {}, [](const auto& part) { return part->position().x; });
        for (const auto& part : parts) {
            const auto label = std::dynamic_pointer_cast<engine::Label>(part);
            if (label && !label->text().empty()) rows[index].push_back(label->text());
        }
    }
    return rows;
}

void MenuTest::tapRow(const std::string& text) {
    const auto rows = readList();
    const auto row = std::ranges::find_if(
        rows, [&](const Texts& texts) { return !texts.empty() && texts.front() == text; });
    if (row == rows.end()) throw std::runtime_error("no row begins with " + text);
    // Reading the rows has left the list at its last row, so the wanted one must be brought back
    // before the tap.
    scrollToRow(row - rows.begin());
    driver.tap(text);
}

void MenuTest::tapBackButton() {
    const auto arrow = driver.findSprite("back_button0.png");
    if (!arrow) throw std::runtime_error("no back button is shown");
    driver.tap(*arrow);
}

std::size_t MenuTest::pixelsChangedOutside(const engine::Bitmap& one, const engine::Bitmap& other,
                                           engine::Rect area) {
    if (one.width != other.width || one.height != other.height) {
        throw std::runtime_error("the pictures are of different sizes");
    }
    // The area comes in screen units and the pictures in pixels, so it is converted before it is
    // grown by one pixel.
    const engine::Rect pixels =
        engine::Viewport(driver.stage().display().pixels).toPixels()(area).grownBy(1);
    std::size_t changed = 0;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            // Rows run from the top of the picture, and the screen's y upwards.
            const engine::Point middle{x + 0.5f, one.height - y - 0.5f};
            // A pixel is judged by its middle: in a picture 100 high, the top row 0 has its middle
            // at y 99.5.
            if (!pixels.contains(middle) && one.at(x, y) != other.at(x, y)) ++changed;
        }
    }
    return changed;
}

std::shared_ptr<engine::Scene> sceneWith(std::shared_ptr<engine::Node> panel) {
    auto scene = std::make_shared<engine::Scene>();
    scene->addChild(std::move(panel));
    return scene;
}

}  // namespace support
