/*
 * Draws prepared statistics rows as a framed, scrolling list. addStatisticsList moves the rows
 * into the list's row builder, which calls buildRow for a cell, and returns the list so that the
 * screen can attach its own tap action. A row is a spacer, a heading or a line of figures, tested
 * in that order.
 */
#include "menus/statistics_list.h"

#include "base/catalogue.h"
#include "engine/canvas.h"
#include "menus/parts.h"

namespace menus {
namespace {

constexpr float kListWidth = static_cast<int>(0.85f * engine::kVisibleSize.width);
constexpr std::size_t kBlanksPerDepth = 3;

// Two strokes run from 20 units left of the tip, one from above and one from below, and meet in
// it. The dot's radius is half their width of 8, which rounds the join.
void addChevron(engine::Node& cell) {
    const engine::Point tip{cell.size().width - 60, cell.size().height / 2};
    const auto canvas = cell.add<engine::Canvas>();
    for (const float rise : {-20.0f, 20.0f}) {
        canvas->addLine(tip + engine::Point{-20, rise}, tip, 8, engine::kWhite);
    }
    canvas->addDot(tip, 4, engine::kWhite);
}

void buildRow(const StatisticsRow& row, float fontSize, engine::Node& cell) {
    look::addRowBackground(cell, row.isSpacer() ? look::kRowDark : look::kRowLight);
    // A spacer is background alone, with neither text nor rule.
    if (row.isSpacer()) return;

    const engine::Size size = cell.size();
    if (row.isHeading) {
        look::addLabel(cell, base::tr(row.key), fontSize, size.center());
        look::addRule(cell, look::kBrass);
        // Lines of figures get no chevron, as the mark is drawn for headings alone.
        if (row.opensView) addChevron(cell);
        return;
    }
    look::addRule(cell);
    // Depth 2 gives six blanks. The parentheses matter: braces would make a string of two
    // characters.
    const std::string indent(row.depth * kBlanksPerDepth, ' ');
    look::addLabel(cell, indent + base::tr(row.key), fontSize, {kRowMargin, size.height / 2},
                   kLeftMiddle);
    look::addLabel(cell, row.value, fontSize, size.at(0.7f, 0.5f), kLeftMiddle);
    look::addLabel(cell, row.count, fontSize, size.at(0.85f, 0.5f), kLeftMiddle);
}

}  // namespace

std::shared_ptr<engine::ListView> addStatisticsList(engine::Node& screen, StatisticsRows rows,
                                                    StatisticsListStyle style) {
    // Taken before the rows are moved into the builder below, after which `rows` can't be relied
    // on for its size.
    const std::size_t rowCount = rows.size();
    auto list =
        look::addList(screen, {kListWidth, style.rowHeight * style.rowsInView}, style.rowHeight,
                      [rows = std::move(rows), style](std::size_t index, engine::Node& cell) {
                          buildRow(rows[index], style.fontSize, cell);
                      });
    list->reload(rowCount);
    look::addFrame(screen, list->boundingBox());
    return list;
}

}  // namespace menus
