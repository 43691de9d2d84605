// The small pieces of the table and of the end-of-hand screen. Each create() that takes a frame
// gives null when there is no such frame.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "table/kit/scaled_sprite.h"

// A seat's wind, name and score.
class PlateSprite : public ScaledSprite {
public:
    PlateSprite(std::string_view frameName, float scale);
    static std::shared_ptr<PlateSprite> create(std::string_view frameName, float scale) {
        return createOn<PlateSprite>(frameName, scale);
    }

    // The wind is translated; the name and the score are not.
    void setJikaze(std::string_view key);
    void setPName(std::string_view name) { name_->setName(name); }
    void setPScore(std::string_view score) { score_->setText(score); }
    void setPColor(engine::Color color);

private:
    std::shared_ptr<engine::Label> wind_;
    std::shared_ptr<NameLabel> name_;
    std::shared_ptr<engine::Label> score_;
};

class ReachStickSprite : public engine::Sprite {
public:
    static std::shared_ptr<ReachStickSprite> create() {
        return std::make_shared<ReachStickSprite>();
    }

    // "stick0" lies across, "stick1" along the screen's height. Any other place changes nothing.
    void setRepresent(std::string_view place);
};

// The four seats' results, placed as they sit: row 0 at the bottom, then right, top and left.
// Nothing is translated.
class ScoresSprite : public ScaledSprite {
public:
    ScoresSprite(std::string_view frameName, float scale);
    static std::shared_ptr<ScoresSprite> create(std::string_view frameName, float scale) {
        return createOn<ScoresSprite>(frameName, scale);
    }

    void setJikaze(int row, std::string_view text) { winds_.at(row)->setText(text); }
    void setPName(int row, std::string_view name) { names_.at(row)->setName(name); }
    void setPScore(int row, std::string_view text) { scores_.at(row)->setText(text); }
    void setPDelta(int row, std::string_view text) { deltas_.at(row)->setText(text); }
    engine::Label& getJikaze(int row) { return *winds_.at(row); }

private:
    using Column = std::array<std::shared_ptr<engine::Label>, 4>;
    using Names = std::array<std::shared_ptr<NameLabel>, 4>;

    Column addColumn(float fontScale, engine::Point offset);
    Names addNames();

    Column winds_;
    Names names_;
    Column scores_;
    Column deltas_;
};

// The numbers of riichi sticks and of honba, each beside its stick.
class SticksSprite : public ScaledSprite {
public:
    SticksSprite(std::string_view frameName, float scale);
    static std::shared_ptr<SticksSprite> create(std::string_view frameName, float scale) {
        return createOn<SticksSprite>(frameName, scale);
    }

    void setReachNumber(std::string_view text) { reach_->setText(text); }
    void setHonbaNumber(std::string_view text) { honba_->setText(text); }

private:
    std::shared_ptr<engine::Label> reach_;
    std::shared_ptr<engine::Label> honba_;
};
