#include "table/island_sprite.h"

#include "base/catalogue.h"

IslandSprite::IslandSprite(std::string_view frameName, float scale, std::string_view honbaStick,
                           std::string_view riichiStick)
    : ScaledSprite(frameName, scale) {
    constexpr float kLine = 0.51f;
    bakaze_label_ = addLabel(48, {0.085f, kLine}, kMiddle);
    kyoku_label_ = addLabel(48, {0.155f, kLine}, kMiddle);
    pais_label_ = addLabel(36, {0.245f, kLine}, kMiddle);
    addIcon(honbaStick, {0.315f, kLine}, kMiddle);
    honba_label_ = addLabel(36, {0.37f, kLine}, kMiddle);
    addIcon(riichiStick, {0.43f, kLine}, kMiddle);
    riichi_label_ = addLabel(36, {0.485f, kLine}, kMiddle);
}

void IslandSprite::setBakaze(std::string_view key) {
    bakaze_label_->setText(base::tr(key));
}
