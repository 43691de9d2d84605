/*
 * Puts a translated caption on a scaled picture; setText takes a catalogue key, not finished text.
 */
#include "table/kit/text_sprite.h"

#include "base/catalogue.h"

TextSprite::TextSprite(std::string_view frameName, float scale, float fontScale)
    : ScaledSprite(frameName, scale), label_(addCaption(fontScale)) {}

void TextSprite::setText(std::string_view key) {
    label_->setText(base::tr(key));
}
