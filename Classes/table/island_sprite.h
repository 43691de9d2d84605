// The panel in the middle of the table: round, hand, tiles left and the two counts of sticks.
#pragma once

#include <memory>
#include <string_view>

#include "table/kit/scaled_sprite.h"

class IslandSprite : public ScaledSprite {
public:
    IslandSprite(std::string_view frameName, float scale, std::string_view honbaStick,
                 std::string_view riichiStick);
    // Null when there is no such frame.
    static std::shared_ptr<IslandSprite> create(std::string_view frameName, float scale,
                                                std::string_view honbaStick,
                                                std::string_view riichiStick) {
        return createOn<IslandSprite>(frameName, scale, honbaStick, riichiStick);
    }

    // The wind is translated; the numbers are not.
    void setBakaze(std::string_view key);
    void setKyokuNum(std::string_view text) { kyoku_label_->setText(text); }
    void setPaisNum(std::string_view text) { pais_label_->setText(text); }
    void setHonbaNum(std::string_view text) { honba_label_->setText(text); }
    void setRiichiNum(std::string_view text) { riichi_label_->setText(text); }

private:
    std::shared_ptr<engine::Label> bakaze_label_;
    std::shared_ptr<engine::Label> kyoku_label_;
    std::shared_ptr<engine::Label> pais_label_;
    std::shared_ptr<engine::Label> honba_label_;
    std::shared_ptr<engine::Label> riichi_label_;
};
