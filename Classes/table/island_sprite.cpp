#include "table/island_sprite.h"

#include "base/catalogue.h"

IslandSprite::IslandSprite(std::string_view frameName, float scale, std::string_view honbaStick,
                           std::string_view riichiStick)
    : ScaledSprite(frameName, scale) {
    constexpr float kLine = 0.51f;
    bakaze_label_ = addLabel(48, {0.065f, kLine}, kMiddle);
    kyoku_label_ = addLabel(48, {0.14f, kLine}, kMiddle);
    // The tile and the softer colour keep the count from being read as part of the hand's number.
    addIcon("k0_$%.png", {0.2f, kLine}, kMiddle)->setScale(0.4f);
    pais_label_ = addLabel(32, {0.258f, kLine}, kMiddle);
    pais_label_->setColor({240, 200, 120});
    addIcon(honbaStick, {0.315f, kLine}, kMiddle);
    honba_label_ = addLabel(36, {0.37f, kLine}, kMiddle);
    addIcon(riichiStick, {0.43f, kLine}, kMiddle);
    riichi_label_ = addLabel(36, {0.485f, kLine}, kMiddle);
}

void IslandSprite::setBakaze(std::string_view key) {
    bakaze_label_->setText(base::tr(key));
}
