#include "menus/settings_modal_layer.h"

#include <algorithm>
#include <string>

#include "base/catalogue.h"
#include "engine/slider.h"
#include "menus/parts.h"

namespace {

using engine::kVisibleSize;
using menus::Setting;

constexpr engine::Size kLineSize = menus::tallRows(1);
constexpr engine::Point kTop = kVisibleSize.at(0.5f, 0.9f);
// With the title this makes a slider's page four lines high.
constexpr std::size_t kSliderLines = 3;
constexpr engine::Color kTitleBand{62, 105, 109};

// Line 0 is the title.
engine::Point lineCenter(std::size_t index) {
    return kTop - engine::Point{0, (index + 0.5f) * kLineSize.height};
}

std::shared_ptr<engine::Node> blankLine() {
    auto line = std::make_shared<engine::Node>();
    line->setSize(kLineSize);
    return line;
}

void describe(const Setting::Option& option, engine::Node& line) {
    if (option.players.empty()) {
        menus::addRowText(line, base::tr(option.key));
        return;
    }
    menus::addRowText(line, base::tr(option.key) + ":");
    // The players start at a fixed share of the line, so they stand in one column however long the
    // names of the strengths are.
    look::addLabel(line, option.players, menus::kTallRowFontSize,
                   {0.3f * kLineSize.width + menus::kRowMargin, kLineSize.height / 2},
                   menus::kLeftMiddle, look::kSettingsText);
}

}  // namespace

SettingsModalLayer::SettingsModalLayer(const Setting& setting, int value,
                                       std::function<void(int)> chosen)
    : value_(value) {
    const auto band = add<engine::ColorRect>(kLineSize, kTitleBand);
    band->setPosition(lineCenter(0));
    menus::addRowText(*band, base::tr(setting.key));

    const auto* choice = std::get_if<Setting::Choice>(&setting.control);
    if (choice) addOptions(*choice);
    if (const auto* scale = std::get_if<Setting::Scale>(&setting.control)) addSlider(*scale);

    const engine::Size page = menus::tallRows(1 + (choice ? choice->options.size() : kSliderLines));
    // kTop is the middle of the page's upper edge. Half the width and the full height away from it
    // is the lower left corner.
    look::addFrame(*this, {kTop - page.at(0.5f, 1), page});

    look::addTextButton(*this, "OK", [this, chosen = std::move(chosen)] {
        chosen(value_);
        // Comes last, because the removal may destroy the panel and this action with it, and
        // value_ must be read before.
        removeFromParent();
    });
}

void SettingsModalLayer::addOptions(const Setting::Choice& choice) {
    // Kept apart from value_, which changes with each tap. With 1 stored, a tap on the option 0
    // makes value_ 0, and a second tap on it unchecks the box and brings back the 1.
    const int stored = value_;
    const bool known = std::ranges::count(choice.options, stored, &Setting::Option::code) > 0;
    if (!known && !choice.mayBeLeftOpen) value_ = choice.fallback;

    for (std::size_t index = 0; index < choice.options.size(); ++index) {
        const Setting::Option& option = choice.options[index];
        const auto line = add<engine::Button>(
            blankLine(), blankLine(),
            [this, index, stored, code = option.code, mayClear = choice.mayBeLeftOpen] {
                // A single option has no box, and boxes_[index] would then be out of range.
                if (boxes_.empty()) return;
                // Must be read before the loop below changes the boxes.
                const bool cleared = mayClear && boxes_[index]->isChecked();
                // Leaves the tapped box alone checked, or none when it was cleared.
                for (const auto& box : boxes_) box->setChecked(box == boxes_[index] && !cleared);
                value_ = cleared ? stored : code;
            });
        line->setPosition(lineCenter(index + 1));
        describe(option, *line);
        look::addRule(*line);
        // Either every option gets a box or none does, so an option and its box share one index.
        if (choice.options.size() > 1) {
            boxes_.push_back(menus::addRowCheckBox(*line, option.code == stored));
        }
    }
}

void SettingsModalLayer::addSlider(Setting::Scale scale) {
    // The anchor lies one text height below the text, which lifts it clear of the screen's centre,
    // where the slider is.
    const auto text = look::addLabel(*this, std::to_string(scale.shown(value_)),
                                     menus::kTallRowFontSize, kVisibleSize.center(), {0.5f, -1});
    const auto slider =
        add<engine::Slider>("sliderTrack.png", "sliderProgress.png", "sliderThumb.png");
    slider->setSize(slider->size() * look::kScale);
    slider->setPosition(kVisibleSize.center());
    slider->setPercent(value_);
    slider->onChanged([this, text, scale](int percent) {
        // The percentage is what gets stored. The scale's function only makes the figure to show.
        value_ = percent;
        text->setText(std::to_string(scale.shown(percent)));
    });
}
