/*
 * Lays out a centred message box whose parts are placed by shares of its enlarged size, so they
 * follow the width of the screen.
 */
#include "menus/error_modal_layer.h"

#include "base/catalogue.h"
#include "table/kit/look.h"

ErrorModalLayer::ErrorModalLayer(const std::string& message) {
    const auto box = add<engine::Sprite>("messagebox600_270.png");
    const float enlargement = 0.6f * engine::kVisibleSize.width / box->size().width;
    const engine::Size size = box->size() * enlargement;
    box->setSize(size);
    box->setPosition(engine::kVisibleSize.center());

    look::addLabel(*box, base::tr("Error:"), look::kScale * 48, size.at(0.5f, 0.95f), {0.5f, 1},
                   engine::kBlack);
    // The text starts at 0.04 of the width and wraps after 0.92, which leaves 0.04 free on the
    // right as well.
    look::addLabel(*box, message, look::kScale * 36, size.at(0.04f, 0.74f), {0, 1}, engine::kBlack)
        ->wrap(0.92f * size.width);

    const look::ButtonStyle style{"messagebox600_80_unpressed.png", "messagebox600_80_pressed.png",
                                  64 / enlargement * look::kScale, enlargement};
    look::addTextButton(
        *box, "OK", [] {}, size.at(0.5f, 0), style)
        ->setAnchor({0.5f, 0});
}
