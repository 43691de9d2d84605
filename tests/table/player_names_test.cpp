// Players' names in the letters of their own languages on the plates of the table, in both
// languages: each is shown whole, within its plate.
#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "base/catalogue.h"
#include "base/files.h"
#include "support/environment.h"
#include "support/text_layout.h"
#include "table/scripted_table.h"

namespace {

using support::ScriptedTable;

const std::vector<std::string> kNames = {"髙橋 﨑", "Łukasz Żółć", "Müller €", "SUO3"};

class NamePlates : public testing::TestWithParam<std::tuple<std::string, int>> {
protected:
    NamePlates() {
        // Runs before the test body, because the catalogue has to be filled before the table
        // creates its texts.
        if (language() == "ja") base::Catalogue::getInstance().parse(base::readFile("ja.mo"));
    }

    static std::string language() { return std::get<0>(GetParam()); }
    static int own() { return std::get<1>(GetParam()); }

    // The user's name first, so that each of them is the user's once.
    static std::vector<std::string> seated() {
        std::vector<std::string> names = kNames;
        // Turns only the first three names, so the plain one stays in seat 3. With own() at 1 the
        // order is second, third, first, fourth; own() has to stay within 0 to 2 for each name to
        // come first once.
        std::rotate(names.begin(), names.begin() + own(), names.begin() + 3);
        return names;
    }
};

TEST_P(NamePlates, ShowEachNameWholeWithinItsPlate) {
    const std::vector<std::string> names = seated();
    ScriptedTable table({.auto_hora = 0}, names[0]);
    // The user's name given to the table is also the name of seat 0 here, so both sources agree.
    table.play({ScriptedTable::hello(), events::of("start_game").id(0).names(names).build(),
                events::startKyoku({ScriptedTable::kHand})});

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto label = table.screen.findLabel(name);
        ASSERT_TRUE(label);
        support::expectReadable(*label, label->parent()->screenBox(), {}, false);
    }
    if (const auto folder = support::screenshotFolder()) {
        // Language and rotation are both in the name, so that the six runs do not overwrite each
        // other's pictures.
        table.screen.screenshot(*folder / fmt::format("table-{}-plates-{}.png", language(), own()));
    }
}

INSTANTIATE_TEST_SUITE_P(In, NamePlates,
                         testing::Combine(testing::Values("en", "ja"), testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters and digits, such as "en0"
                             // or "ja2".
                             return fmt::format("{}{}", std::get<0>(info.param),
                                                std::get<1>(info.param));
                         });

}  // namespace
