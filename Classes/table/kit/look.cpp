/*
 * Builds the parts shared by menus, panels and lists out of engine nodes. Each helper adds its
 * node to the parent it is given, and where a position depends on the node's own size, the node is
 * made first and moved afterwards. addChoiceList joins several helpers: addList makes and places
 * the list, onRowTapped links it to the caller, and addFrame draws round the box that results.
 * Screen and Panel differ only in their engine base, which decides how far down addBackdrop puts
 * the cloth.
 */
#include "table/kit/look.h"

#include "base/catalogue.h"
#include "base/trace.h"
#include "engine/canvas.h"
#include "engine/stage.h"
#include "table/kit/text_sprite.h"

namespace look {
namespace {

using engine::kVisibleSize;

// Far below the -1 that addFrame and addRowBackground use, so such grounds still show above the
// cloth.
constexpr int kBackdropZ = -1000;
constexpr float kChoiceRowHeight = 100;
// Both sides together: in a row 500 wide a text may take 460 before it is shrunk.
constexpr float kChoiceMargins = 40;
constexpr int kChoiceRowsInView = 6;

// Called once for each of a button's two states. The key goes to the TextSprite as it is, so
// callers must not translate it first.
std::shared_ptr<TextSprite> makeFace(std::string_view frame, std::string_view key,
                                     const ButtonStyle& style) {
    auto face = std::make_shared<TextSprite>(frame, style.scale, style.fontScale);
    face->setText(key);
    return face;
}

}  // namespace

std::shared_ptr<engine::Sprite> addBackdrop(engine::Node& screen) {
    auto cloth = screen.add<engine::Sprite>("MahjongTable.png");
    cloth->setSize(kVisibleSize);
    cloth->setPosition(kVisibleSize.center());
    cloth->setOpaque(true);
    cloth->setLocalZ(kBackdropZ);
    // A scene's cloth lies under everything, a panel's only under the panel.
    if (dynamic_cast<engine::Scene*>(&screen)) cloth->setGlobalZ(kBackdropZ);
    cloth->blockTouches();
    return cloth;
}

void quitOnBackKey(engine::Node& screen) {
    screen.onBackKey([] { engine::stage().quit(); });
}

Screen::Screen() {
    addBackdrop(*this);
    quitOnBackKey(*this);
}

Panel::Panel() {
    addBackdrop(*this);
    quitOnBackKey(*this);
}

std::shared_ptr<engine::Label> addLabel(engine::Node& parent, std::string_view text, float fontSize,
                                        engine::Point position, engine::Point anchor,
                                        engine::Color color) {
    auto label = parent.add<engine::Label>(text, fontSize);
    label->setPosition(position);
    label->setAnchor(anchor);
    label->setColor(color);
    return label;
}

void addTitle(engine::Node& screen, std::string_view text) {
    addLabel(screen, text, 56, kVisibleSize.at(0.5f, 0.955f))
        ->shrinkToFit(0.9f * kVisibleSize.width);
}

std::shared_ptr<engine::Label> addNotice(engine::Node& screen, float heightShare,
                                         std::string_view key) {
    // addLabel shows its text unchanged, so the key has to be translated here.
    auto notice = addLabel(screen, base::tr(key), 44, kVisibleSize.at(0.5f, heightShare));
    notice->shrinkToFit(0.8f * kVisibleSize.width);
    return notice;
}

std::shared_ptr<engine::Button> addTextButton(engine::Node& parent, std::string_view key,
                                              Action action, engine::Point position,
                                              const ButtonStyle& style) {
    auto button =
        parent.add<engine::Button>(makeFace(style.normalFrame, key, style),
                                   makeFace(style.pressedFrame, key, style), std::move(action));
    button->setPosition(position);
    return button;
}

std::shared_ptr<engine::Button> addBackButton(engine::Node& parent, Action action) {
    auto button = parent.add<engine::Button>(
        std::make_shared<engine::Sprite>("back_button0.png"),
        std::make_shared<engine::Sprite>("back_button0_pressed.png"), std::move(action));
    // Measured in the button's own size, so a larger picture also moves further from the corner.
    button->setPosition(button->size().at(0.6f, 0.6f));
    return button;
}

// Spreads the buttons evenly about the middle of the screen, the first entry on top. With three
// entries rowsAboveMiddle runs 1, 0, -1; with four it runs 1.5, 0.5, -0.5, -1.5.
void addMenu(engine::Node& parent, const std::vector<MenuEntry>& entries) {
    constexpr float kGap = kScale * kButtonFontScale;
    float rowsAboveMiddle = (entries.size() - 1) / 2.0f;
    for (const auto& [key, action] : entries) {
        // The pitch needs the button's height, which is known only once it exists, so it starts at
        // a placeholder position.
        const auto button = addTextButton(parent, key, action, {}, kMenuButton);
        const float pitch = button->size().height + kGap;
        button->setPosition(kVisibleSize.center() + engine::Point{0, rowsAboveMiddle * pitch});
        rowsAboveMiddle -= 1;
    }
}

std::shared_ptr<engine::ListView> addList(engine::Node& parent, engine::Size size, float rowHeight,
                                          engine::ListView::RowBuilder buildRow) {
    auto list = parent.add<engine::ListView>(size, rowHeight, std::move(buildRow));
    // The position is the list's lower left corner, hence the full height taken off to bring the
    // top edge to 0.9. Rounding half the width down keeps a fraction out of the offset.
    list->setPosition(kVisibleSize.at(0.5f, 0.9f) -
                      engine::Point{std::floor(size.width / 2), size.height});
    return list;
}

void onRowTapped(engine::ListView& list, std::function<void(std::size_t)> action) {
    list.onRowTapped([action = std::move(action)](std::size_t index, engine::Node&, engine::Point) {
        base::trace("{} The cell of touched", index);
        // The default action is empty, and calling an empty std::function throws.
        if (action) action(index);
    });
}

std::shared_ptr<engine::ListView> addChoiceList(engine::Node& parent, float width,
                                                std::vector<std::string> texts,
                                                std::function<void(std::size_t)> choose) {
    // Taken before the texts move into the row builder, after which this vector can no longer be
    // relied on for its size.
    const std::size_t count = texts.size();
    const auto buildRow = [texts = std::move(texts)](std::size_t index, engine::Node& row) {
        addLabel(row, texts[index], kScale * 32, row.size().center())
            ->shrinkToFit(row.size().width - kChoiceMargins);
        addRule(row);
    };
    // Six rows of 100 make a view 600 high; further rows are reached by scrolling.
    auto list = addList(parent, {std::floor(width), kChoiceRowsInView * kChoiceRowHeight},
                        kChoiceRowHeight, buildRow);
    onRowTapped(*list, std::move(choose));
    list->reload(count);
    // Needs the list's final place and size, so it comes after addList.
    addFrame(parent, list->boundingBox());
    return list;
}

void addFrame(engine::Node& parent, engine::Rect area) {
    constexpr float kGap = 8;
    // Moving the origin by one gap and adding two to the size widens the area evenly: 400 by 600
    // at (50, 100) becomes 416 by 616 at (42, 92).
    const engine::Rect rim{area.origin - engine::Point{kGap, kGap},
                           {area.size.width + 2 * kGap, area.size.height + 2 * kGap}};
    const auto frame = parent.add<engine::Canvas>();
    frame->addBox(rim, engine::kBlack.withAlpha(90), 3.5f, kBrass);
    frame->setLocalZ(-1);
}

void addRule(engine::Node& row, engine::Color color) {
    // The empty anchor is the lower left corner, so the strip starts at the row's origin and spans
    // its width.
    row.add<engine::ColorRect>(engine::Size{row.size().width, 3.5f}, color)->setAnchor({});
}

void addRowBackground(engine::Node& row, engine::Color color) {
    const auto background = row.add<engine::ColorRect>(row.size(), color);
    background->setAnchor({});
    background->setLocalZ(-1);
    // Lets code that holds only the row find the background again, for instance to recolour it.
    background->setTag(kRowBackgroundTag);
}

}  // namespace look
