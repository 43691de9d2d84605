// A call button: a translated word that remembers which answer it stands for.
#pragma once

#include <string_view>

#include "table/kit/text_sprite.h"
#include "table/model/alternatives.h"
#include "table/model/layout.h"

class NakiSprite : public TextSprite {
public:
    NakiSprite(std::string_view frameName, Alternatives kind, float scale)
        : TextSprite(frameName, scale, 56), naki_type_(kind), face_(add<engine::Node>()) {
        face_->setAnchor(kMiddle);
        face_->setPosition(size().center());
        face_->setSize(table::kCallButtonFace * scale);
        setText(table::wordOf(kind));
    }
    // Null when there is no such frame.
    static std::shared_ptr<NakiSprite> create(std::string_view frameName, Alternatives kind,
                                              float scale) {
        return createOn<NakiSprite>(frameName, kind, scale);
    }

    // The part that shows and can be pressed: the frame is transparent above and below it.
    const engine::Node& face() const { return *face_; }

    Alternatives getNakiType() const { return naki_type_; }
    void setNakiType(Alternatives kind) { naki_type_ = kind; }
    // Untranslated.
    void setNakiLabel(std::string_view text) { label().setText(text); }

private:
    Alternatives naki_type_;
    std::shared_ptr<engine::Node> face_;
};
