#include "menus/parts.h"

namespace menus {

constexpr engine::Color kOutline{18, 34, 38};

std::shared_ptr<engine::Label> addRowText(engine::Node& row, std::string_view text,
                                          engine::Color color) {
    auto label = look::addLabel(row, text, kTallRowFontSize, {kRowMargin, row.size().height / 2},
                                kLeftMiddle, color);
    label->shrinkToFit(row.size().width - 2 * kRowMargin);
    label->setOutline(kOutline);
    label->setTag(look::kRowTextTag);
    return label;
}

std::shared_ptr<engine::CheckBox> addRowCheckBox(engine::Node& row, bool checked) {
    auto box = row.add<engine::CheckBox>("check_box_normal.png", "check_box_active.png");
    box->setChecked(checked);
    box->setScale(1.5f);
    box->setAnchor(kLeftMiddle);
    box->setPosition({row.size().width - 100, row.size().height / 2});
    box->setTag(look::kRowCheckBoxTag);
    return box;
}

}  // namespace menus
