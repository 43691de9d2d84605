// Players' names in the letters of their own languages, as the name dialog shows them while they
// are typed: not one letter may go missing or be left out of what is stored.
#include <fmt/core.h>

#include <tuple>

#include "base/catalogue.h"
#include "base/files.h"
#include "engine/edit_box.h"
#include "menus/game_menu_scene.h"
#include "menus/menu_fixture.h"
#include "support/environment.h"
#include "support/text_layout.h"

namespace {

// The limit counts characters, not bytes: the eleven of "Łukasz Żółć" are cut to "Łukasz Żó",
// which is nine characters but twelve bytes in UTF-8. The other names are short enough to be kept
// whole.
struct Typed {
    std::string name;
    std::string kept;  // the dialog takes nine characters
};

const Typed kNames[] = {
    {"髙橋 﨑", "髙橋 﨑"}, {"Łukasz Żółć", "Łukasz Żó"}, {"Müller €", "Müller €"}};

// Each case is a pair of a language and an index into kNames.
class NameDialog : public support::MenuTest,
                   public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    NameDialog() {
        // The catalogue has to be loaded before a scene is made, since the texts are translated as
        // the test goes on.
        if (language() == "ja") base::Catalogue::getInstance().parse(base::readFile("ja.mo"));
    }

    static std::string language() { return std::get<0>(GetParam()); }
    static const Typed& typed() { return kNames[std::get<1>(GetParam())]; }
};

TEST_P(NameDialog, ShowsAndStoresEveryLetterOfTheTypedName) {
    driver.show(SinglePlayerGameScene::createScene());
    driver.tap(base::tr("Start Game"));
    driver.type(typed().name);

    const auto box = driver.find<engine::EditBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), typed().kept);
    const auto shown = driver.findLabel(typed().kept);
    ASSERT_TRUE(shown);
    // The label must fit into the edit box itself, not just onto the screen.
    support::expectReadable(*shown, box->screenBox(), {}, false);
    if (const auto folder = support::screenshotFolder()) {
        driver.screenshot(
            *folder / fmt::format("{}-name dialog-{}.png", language(), std::get<1>(GetParam())));
    }

    driver.pressKey(engine::TextEvent::Kind::Return);
    // If nothing was stored, the empty row stands in, and the test fails on the comparison of
    // names instead of on an empty optional.
    EXPECT_EQ(database.ownPlayer(false).value_or(PlayerRow{}).name, typed().kept);
}

INSTANTIATE_TEST_SUITE_P(In, NameDialog,
                         testing::Combine(testing::Values("en", "ja"), testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the index is used and not the player's name: "ja2" is the
                             // third name in Japanese.
                             return fmt::format("{}{}", std::get<0>(info.param),
                                                std::get<1>(info.param));
                         });

}  // namespace
