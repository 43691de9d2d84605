#include "table/kit/table_sprites.h"

#include "base/catalogue.h"
#include "table/kit/look.h"

namespace {

constexpr float kPlateFont = 28;
constexpr float kPlateNameEnd = 0.84f;
constexpr float kWindFont = 40;
constexpr float kPanelFont = 32;
// The frame around the four seats' results, as shares of the scores panel. A score change of
// five figures reaches beyond the panel's right edge.
constexpr engine::Rect kFrame{{-0.005f, 0.02f}, {1.025f, 0.985f}};

// Where each row of the scores panel has its wind.
constexpr std::array<engine::Point, 4> kScoreRows{
    {{0.33f, 0.3f}, {0.66f, 0.6f}, {0.33f, 0.9f}, {0, 0.6f}}};
constexpr engine::Point kNameOffset{0.06f, 0};
// How far a row's name and score change may reach: up to the next seat's wind where its texts stand
// at the same height, else to the frame. The own row's change lies below everything else.
constexpr std::array<float, 4> kNameEnd{0.66f, 1.015f, 0.66f, 0.33f};
constexpr std::array<float, 4> kDeltaEnd{1.015f, 1.015f, 0.66f, 0.33f};

}  // namespace

PlateSprite::PlateSprite(std::string_view frameName, float scale)
    : ScaledSprite(frameName, scale),
      wind_(addLabel(kPlateFont, {0.1f, 0.75f})),
      name_(addName(kPlateFont, {0.1f, 0.475f}, kPlateNameEnd)),
      score_(addLabel(kPlateFont, {0.1f, 0.2f})) {}

void PlateSprite::setJikaze(std::string_view key) {
    wind_->setText(base::tr(key));
}

void PlateSprite::setPColor(engine::Color color) {
    wind_->setColor(color);
    name_->setColor(color);
    score_->setColor(color);
}

void ReachStickSprite::setRepresent(std::string_view place) {
    if (place == "stick0") setFrame("long_stick_reachH.png");
    if (place == "stick1") setFrame("long_stick_reachV.png");
}

ScoresSprite::ScoresSprite(std::string_view frameName, float scale)
    : ScaledSprite(frameName, scale),
      winds_(addColumn(kWindFont, {0, 0})),
      names_(addNames()),
      scores_(addColumn(kPanelFont, {0.06f, -0.2f})),
      deltas_(addColumn(kPanelFont, {0.19f, -0.2f})) {
    look::addFrame(*this, {size().at(kFrame.left(), kFrame.bottom()),
                           {size().width * kFrame.size.width, size().height * kFrame.size.height}});
    for (std::size_t row = 0; row < kScoreRows.size(); ++row) {
        scores_[row]->shrinkToFit(deltas_[row]->position().x - scores_[row]->position().x);
        deltas_[row]->shrinkToFit(size().width * kDeltaEnd[row] - deltas_[row]->position().x);
    }
}

ScoresSprite::Column ScoresSprite::addColumn(float fontScale, engine::Point offset) {
    Column column;
    for (std::size_t row = 0; row < column.size(); ++row) {
        column[row] = addLabel(fontScale, kScoreRows[row] + offset);
    }
    return column;
}

ScoresSprite::Names ScoresSprite::addNames() {
    Names names;
    for (std::size_t row = 0; row < names.size(); ++row) {
        names[row] = addName(kPanelFont, kScoreRows[row] + kNameOffset, kNameEnd[row]);
    }
    return names;
}

SticksSprite::SticksSprite(std::string_view frameName, float scale)
    : ScaledSprite(frameName, scale) {
    reach_ = addLabel(kPanelFont, {0.02f, 0.5f});
    addIcon("long_stick_reachH.png", {0.06f, 0.5f});
    honba_ = addLabel(kPanelFont, {0.58f, 0.5f});
    addIcon("long_stick_honbaH.png", {0.62f, 0.5f});
}
