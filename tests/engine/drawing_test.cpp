// What reaches the screen, through the real renderer where it takes pixels to tell.
#include <fstream>
#include <random>
#include <set>

#include "base/files.h"
#include "engine/canvas.h"
#include "engine/font.h"
#include "engine/painter.h"
#include "engine/utf8.h"
#include "engine/window.h"
#include "support/screen_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P3(IsColor, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

class Drawing : public support::ScreenTest {
protected:
    static DrawList paint(float pixelsPerUnit = 1) {
        Painter painter(pixelsPerUnit);
        stage().paint(painter);
        return painter.list();
    }
};

TEST_F(Drawing, BlendsInheritsOpacityAndClips) {
    place<ColorRect>({500, 500}, Size{1000, 1000}, kWhite);
    const auto window = place<Node>({200, 600});
    window->setSize({200, 200});
    window->setClipsChildren(true);
    window->setOpacity(128);
    window->add<ColorRect>(Size{2000, 2000}, kRed);
    scene->add<Canvas>()->addLine({1200, 100}, {2000, 900}, 8, kRed);

    // The parent's opacity of 128 passes to the red child, which over white gives 255 * (1 - 128 /
    // 255) = 127 in green and blue. The node covers 200 to 400 by 600 to 800, so the next two
    // points lie 10 units outside it, to the left and above.
    EXPECT_THAT(driver.colorAt({210, 790}), IsColor(255, 127, 127));
    EXPECT_THAT(driver.colorAt({190, 790}), IsColor(255, 255, 255));
    EXPECT_THAT(driver.colorAt({210, 810}), IsColor(255, 255, 255));
    EXPECT_THAT(driver.colorAt({1600, 500}), IsColor(255, 0, 0));
    EXPECT_THAT(driver.colorAt({1600, 520}), IsColor(0, 0, 0));
}

TEST_F(Drawing, ASpriteIsStretchedToItsSizeAndEachTintHasItsOwnColour) {
    const auto tile = place<Sprite>({1000, 600}, "tb_P.png");
    tile->setSize({900, 900});
    const auto under = [&](Tint tint) {
        tile->setTint(tint);
        return driver.colorAt({1150, 600});
    };

    const Color plain = under(Tint::None);
    EXPECT_GT(plain.b, 180);
    const Color green = under(Tint::Green);
    EXPECT_GT(green.g, std::max(green.r, green.b) + 30);
    const Color blue = under(Tint::Blue);
    EXPECT_GT(blue.b, blue.r + 30);
    const Color red = under(Tint::Red);
    EXPECT_GT(red.r, std::max(red.g, red.b) + 30);
    const Color yellow = under(Tint::Yellow);
    EXPECT_GT(std::min(yellow.r, yellow.g), yellow.b + 30);
    EXPECT_LT(under(Tint::Grey).r, plain.r - 30);
}

TEST_F(Drawing, AMissingFrameChangesAndDrawsNothing) {
    const auto sprite = scene->add<Sprite>("nothing.png");
    scene->add<NineSlice>("nothing.png", Size{100, 100});
    EXPECT_TRUE(paint().batches.empty());
    sprite->setFrame("plate.png");
    sprite->setFrame("nothing.png");
    EXPECT_EQ(sprite->frameName(), "plate.png");
}

TEST_F(Drawing, SpritesShareADrawCallAndAnOpaqueBackdropDropsWhatItHides) {
    scene->add<Label>("behind", 40);
    const auto backdrop = place<Sprite>(kVisibleSize.center(), "MahjongTable.png");
    backdrop->setSize(kVisibleSize);
    backdrop->setOpaque(true);
    for (int i = 0; i < 50; ++i) scene->add<Sprite>("k0_1m.png");

    const DrawList list = paint();
    // One batch is the backdrop and the other all fifty sprites; the label behind is left out.
    // With opacity 200 the backdrop no longer hides it, so a third batch appears.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_TRUE(list.batches[0].material.opaque);
    backdrop->setOpacity(200);
    EXPECT_EQ(paint().batches.size(), 3u);
}

TEST_F(Drawing, ALabelIsRasterisedAgainOnlyForANewTextOrWindowSize) {
    const auto label = scene->add<Label>("25000", 40);
    const auto texture = [](float pixelsPerUnit) {
        return paint(pixelsPerUnit).batches.at(0).material.texture;
    };
    const auto first = texture(1);
    // The same text, a new colour and a new place must all keep the texture, since none of them
    // changes the shapes of the letters.
    label->setText("25000");
    label->setColor(kRed);
    label->setPosition({7, 7});
    EXPECT_EQ(texture(1), first);

    label->setText("24000");
    EXPECT_NE(texture(1), first);
    EXPECT_NEAR(texture(2)->makePixels().width, 2 * first->makePixels().width, 6);
}

// Resampled text would smear its stems over more shades, and look different at each position.
TEST_F(Drawing, TextFallsOnWholePixelsWhereverItStands) {
    const auto label = scene->add<Label>("東 25000", 40);
    const auto shadesAt = [&](Point position, float rotation) {
        label->setPosition(position);
        label->setRotation(rotation);
        std::multiset<int> shades;
        for (const Color pixel : driver.capture().pixels) {
            // Background pixels are skipped, and the rest fall into two classes by red: 9 to 127
            // is 0 and 128 to 255 is 1. Smoothing between pixels would move some from one class to
            // the other and change the counts.
            if (pixel.r > 8) shades.insert(pixel.r / 128);
        }
        return std::pair(shades.count(0), shades.count(1));
    };
    const auto reference = shadesAt({500, 500}, 0);
    EXPECT_GT(reference.second, 300u);
    EXPECT_EQ(shadesAt({700.6f, 300.9f}, 0), reference);
    EXPECT_EQ(shadesAt({900.3f, 700.4f}, -90), reference);
}

TEST_F(Drawing, RedrawingOnlyWhatChangedGivesTheSamePictureAsRedrawingAll) {
    std::mt19937 random(7);
    const auto pick = [&](int count) { return int(random() % count); };
    std::vector<std::shared_ptr<Node>> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(place<Sprite>({500 + 30.3f * i, 500}, "k0_1m.png"));
        nodes.push_back(place<Label>({500, 500 + 20.7f * i}, "12000", 40));
    }
    const std::function<void(Node&)> changes[] = {
        [&](Node& node) {
            node.setPosition({400 + pick(3000) / 10.0f, 400 + pick(3000) / 10.0f});
        },
        [&](Node& node) { node.setLocalZ(pick(5)); },
        [&](Node& node) { node.setVisible(!node.isVisible()); },
        [&](Node& node) { node.setRotation(pick(360)); },
        [&](Node& node) { node.setOpacity(pick(256)); }};

    for (int round = 0; round < 4; ++round) {
        for (const auto& change : changes) {
            change(*nodes[pick(nodes.size())]);
            change(*nodes[pick(nodes.size())]);
            // Presenting after each pair of changes leaves the picture to be patched from step to
            // step, so an area that was forgotten once can stay wrong until the comparison.
            driver.window().present(stage());
        }
        const Bitmap patched = driver.capture();
        // The curtain covers the whole screen for one frame, so that taking it away forces
        // everything to be drawn anew for the second capture.
        const auto curtain = scene->add<ColorRect>(Size{9000, 9000}, kRed);
        driver.window().present(stage());
        curtain->removeFromParent();
        ASSERT_TRUE(patched.pixels == driver.capture().pixels) << round;
    }
}

TEST_F(Drawing, TextIsBrokenAtBlanksOrBetweenKanjiAndCanShrink) {
    const Font& font = Font::get();
    // The limit ends one letter into the third word. The blank at a break is dropped, and two line
    // ends in a row leave an empty line.
    EXPECT_THAT(font.breakLines(U"one two three\n\nx", font.width(U"one two t")),
                ElementsAre(U"one two", U"three", U"", U"x"));
    // Three characters fit, yet the full stop stays with the line before it, since it must not
    // begin one.
    EXPECT_THAT(font.breakLines(U"東南西。北白", 3), ElementsAre(U"東南西。", U"北白"));
    EXPECT_THAT(font.breakLines(U"東南", 0.1f), ElementsAre(U"東", U"南"));

    Label name("東南西北", 50);
    name.shrinkToFit(100);
    EXPECT_FLOAT_EQ(name.size().width, 100);
    // The shrinking starts again from the full size for each text: four characters of 50 were
    // squeezed into 100, but one alone needs 50 and gets it.
    name.setText("東");
    EXPECT_FLOAT_EQ(name.size().width, 50);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    // The literal is cut into pieces because a hex escape would swallow a following a or b as a
    // further digit. A broken or forbidden sequence gives one mark as a whole: C0 AF, FF, F7 BF BF
    // BF and the lone E6 at the end make the last four.
    EXPECT_EQ(decodeUtf8("\x80"
                         "a\xE6\x9D"
                         "b\xC0\xAF\xFF\xF7\xBF\xBF\xBF\xE6"),
              U"\uFFFDa\uFFFDb\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Letterbox, AWindowOfAnotherShapeKeepsTheProportions) {
    support::ScreenDriver driver({400, 400});
    driver.show(std::make_shared<Scene>())->add<ColorRect>(Size{9000, 9000}, kWhite);
    const Bitmap picture = driver.capture();
    int litRows = 0;
    for (int y = 0; y < picture.height; ++y) litRows += picture.at(0, y) == kWhite;
    // The design is 2208 by 1242, so a width of 400 leaves 400 * 1242 / 2208 = 225 rows, with
    // about 87 dark ones above and below; rows 80 and 320 fall in these.
    EXPECT_EQ(litRows, 225);
    EXPECT_EQ(picture.at(200, 80), kBlack);
    EXPECT_EQ(picture.at(200, 320), kBlack);
}

TEST(Atlas, ADamagedFileIsRefusedByName) {
    const std::string file = base::writableFolder() / "broken.plist";
    // In order: no content, unclosed tags, no pages, a page whose image doesn't exist, and a frame
    // on page 0 of an empty list.
    for (const char* const contents :
         {"", "<plist><dict>", "<plist><dict/></plist>",
          "<plist><dict><key>pages</key><array><string>gone.png</string></array></dict></plist>",
          "<plist><dict><key>pages</key><array/><key>frames</key><dict><key>a.png</key><dict>"
          "<key>page</key><integer>0</integer></dict></dict></dict></plist>"}) {
        std::ofstream(file) << contents;
        EXPECT_THAT([&] { loadAtlas(file); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("broken.plist")))
            << contents;
    }
}

}  // namespace
}  // namespace engine
