/*
 * Makes the texts, names and check boxes that the rows of the menus' lists carry. Plain texts and
 * names in a row both pass through asRowText, which gives them one outline and the tag by which a
 * screen finds the text again. The check box has a tag of its own, and the settings screen tests
 * its taps against both.
 */
#include "menus/parts.h"

#include "net/player_name.h"
#include "table/kit/name_label.h"

namespace menus {

constexpr engine::Color kOutline{18, 34, 38};

namespace {

std::shared_ptr<engine::Label> asRowText(std::shared_ptr<engine::Label> label) {
    label->setOutline(kOutline);
    label->setTag(look::kRowTextTag);
    return label;
}

engine::Point rowTextPosition(const engine::Node& row) {
    return {kRowMargin, row.size().height / 2};
}

float rowTextWidth(const engine::Node& row) {
    // The margin is taken off on both sides, so a shrunk text ends as far from the right edge as
    // it starts from the left.
    return row.size().width - 2 * kRowMargin;
}

}  // namespace

std::shared_ptr<engine::Label> addRowText(engine::Node& row, std::string_view text,
                                          engine::Color color) {
    auto label =
        look::addLabel(row, text, kTallRowFontSize, rowTextPosition(row), kLeftMiddle, color);
    label->shrinkToFit(rowTextWidth(row));
    return asRowText(std::move(label));
}

std::shared_ptr<engine::Label> addName(engine::Node& parent, std::string_view name, float fontSize,
                                       engine::Point position, engine::Point anchor, float width) {
    auto label = parent.add<NameLabel>(fontSize, width);
    label->setName(name);
    label->setPosition(position);
    label->setAnchor(anchor);
    return label;
}

std::shared_ptr<engine::Label> addRowName(engine::Node& row, std::string_view name) {
    return asRowText(
        addName(row, name, kTallRowFontSize, rowTextPosition(row), kLeftMiddle, rowTextWidth(row)));
}

std::vector<std::string> shownNames(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    shown.reserve(names.size());
    for (const std::string& name : names) shown.push_back(net::shown_name(name));
    // One name out for each name in, in the same order, so an index into the result is also an
    // index into the stored names.
    return shown;
}

std::shared_ptr<engine::CheckBox> addRowCheckBox(engine::Node& row, bool checked) {
    auto box = row.add<engine::CheckBox>("check_box_normal.png", "check_box_active.png");
    box->setChecked(checked);
    box->setScale(1.5f);
    box->setAnchor(kLeftMiddle);
    // With the left middle as anchor, the box starts 100 units from the right edge of the row and
    // grows to the right when scaled.
    box->setPosition({row.size().width - 100, row.size().height / 2});
    box->setTag(look::kRowCheckBoxTag);
    return box;
}

}  // namespace menus
