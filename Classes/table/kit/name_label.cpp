/*
 * Compares names as they came, and hands the label only their shown form.
 */
#include "table/kit/name_label.h"

#include "net/player_name.h"

NameLabel::NameLabel(float fontSize, float width) : Label("", fontSize) {
    shrinkToFit(width);
}

void NameLabel::setName(std::string_view name) {
    if (name == name_) return;
    name_ = name;
    setText(net::shown_name(name));
}
