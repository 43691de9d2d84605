// The committed package is made apart from the build, so nothing else keeps it in step with the
// code. A missing frame, sound or glyph would not crash: it would just be absent from the game.
#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "base/catalogue.h"
#include "base/files.h"

namespace {

using Names = std::set<std::string>;

const std::filesystem::path kSources = SOURCE_FOLDER;

std::vector<std::string> filesOfTheCode() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources / "Classes")) {
        if (entry.is_regular_file()) files.push_back(base::readFile(entry.path()));
    }
    return files;
}

// The string literals of the game's code that end in the extension, format strings aside.
Names namedInTheCode(const std::string& extension) {
    Names names;
    for (const std::string& code : filesOfTheCode()) {
        // Looks for the extension followed by a closing quote, then walks back to the opening one.
        // "tile.png" yields the stem tile, while "tb_{}.png" is dropped for its brace and a bare
        // ".png" for its empty stem.
        for (size_t at = 0; (at = code.find(extension + '"', at)) != std::string::npos; ++at) {
            const size_t start = code.rfind('"', at) + 1;
            const std::string stem = code.substr(start, at - start);
            const bool isWhole = !stem.empty() && std::isalpha(stem[0]);
            if (isWhole && stem.find('{') == std::string::npos) names.insert(stem + extension);
        }
    }
    return names;
}

// The string literals among the arguments of every call of the function, format strings aside.
Names passedInTheCode(const std::string& function) {
    static const std::regex literal("\"([^\"]*)\"");
    Names texts;
    for (const std::string& code : filesOfTheCode()) {
        for (size_t at = 0; (at = code.find(function + '(', at)) != std::string::npos; ++at) {
            // A letter or underscore in front means that the match is only the tail of a longer
            // function name.
            if (at > 0 && (std::isalpha(code[at - 1]) || code[at - 1] == '_')) continue;
            // Starts on the opening parenthesis and moves on until its partner is found. For
            // f(g("a"), "b") the depth goes 1, 2, 1, 0, so both literals are taken, that of the
            // nested call included. Parentheses inside literals count as well.
            size_t end = at + function.size();
            for (int depth = 1; depth > 0 && ++end < code.size();) {
                depth += (code[end] == '(') - (code[end] == ')');
            }
            const std::string call = code.substr(at, end - at);
            for (std::sregex_iterator it(call.begin(), call.end(), literal), last; it != last;
                 ++it) {
                if (std::isalpha(it->str(1)[0])) texts.insert(it->str(1));
            }
        }
    }
    return texts;
}

// Collects the texts of the nodes that the XPath selects. A list that cannot be parsed gives an
// empty set instead of an error, which the callers have to notice.
Names keysOf(const std::string& propertyList, const char* path) {
    pugi::xml_document document;
    document.load_string(base::readFile(propertyList).c_str());
    Names keys;
    for (const auto& key : document.select_nodes(path)) keys.insert(key.node().text().get());
    return keys;
}

base::Catalogue::Texts japanese() {
    base::Catalogue catalogue;
    EXPECT_EQ(catalogue.parse(base::readFile("ja.mo")), base::Catalogue::Error::None);
    return catalogue.texts();
}

TEST(Package, HasEveryFrame) {
    // namedInTheCode leaves out names built by a format string, so those of the tiles are spelled
    // out here. Ten special tiles and 27 numbered ones, each with one tb_ name and two for each of
    // four seats, make 37 * 9 = 333 names.
    Names tiles = {"5mr", "5pr", "5sr", "E", "S", "W", "N", "P", "F", "C"};
    for (char suit : {'m', 'p', 's'}) {
        for (char number = '1'; number <= '9'; ++number) tiles.insert({number, suit});
    }
    Names wanted = namedInTheCode(".png");
    for (const std::string& tile : tiles) {
        wanted.insert("tb_" + tile + ".png");
        for (const std::string seat : {"0_", "1_", "2_", "3_"}) {
            wanted.insert("k" + seat + tile + ".png");
            wanted.insert("kt" + seat + tile + ".png");
            // This name does not depend on the tile; the set keeps one for each seat.
            wanted.insert("k" + seat + "$%.png");
        }
    }

    const Names frames = keysOf("all_sprites.plist", "/plist/dict/dict/key");
    for (const std::string& name : wanted) EXPECT_TRUE(frames.contains(name)) << name;
}

TEST(Package, PreloadsEverySound) {
    const Names listed = keysOf("sounds.plist", "/plist/dict/key");
    ASSERT_FALSE(listed.empty());
    // The code's sounds must be in the list, and the loop below wants each listed sound as a file;
    // together they show that no sound named whole in the code is absent. The list may hold more.
    EXPECT_THAT(namedInTheCode(".wav"), testing::IsSubsetOf(listed));
    for (const std::string& name : listed) EXPECT_TRUE(base::findFile(name)) << name;
}

TEST(Package, CatalogueIsCompiledFromItsSource) {
    const std::string source = base::readFile(kSources / "tools/package/ja.po");
    // Takes only entries whose key and text each stand on one line and are not empty, so the
    // header with its empty msgid, and texts split over several lines, are not compared.
    const std::regex entry("msgid \"(.+)\"\nmsgstr \"(.+)\"");
    const auto texts = japanese();
    ASSERT_FALSE(texts.empty());
    for (std::sregex_iterator it(source.begin(), source.end(), entry), end; it != end; ++it) {
        const std::string key = it->str(1);
        if (it->str().find('\\') != std::string::npos) continue;  // only msgfmt reads escapes
        EXPECT_TRUE(texts.contains(key) && texts.at(key) == it->str(2))
            << key << " is stale: run tools/package/make translations";
    }
}

// Keys that come out of tables are met by the tests that read every screen in Japanese.
TEST(Package, CatalogueHasEveryKeyWrittenInACall) {
    const auto texts = japanese();
    for (const auto* function :
         {"base::tr", "addNotice", "addTextButton", "addMenu", "showMessageBox", "abandon"}) {
        const Names keys = passedInTheCode(function);
        // Without this a renamed function would yield no calls, and the check of its keys would
        // pass on nothing.
        EXPECT_FALSE(keys.empty()) << function;
        for (const std::string& key : keys) EXPECT_TRUE(texts.contains(key)) << key;
    }
}

// The second font has what the first lacks.
TEST(Package, FontsShowTheCatalogueAndPlayersNames) {
    ASSERT_EQ(TTF_Init(), 0);
    std::vector<TTF_Font*> fonts;
    for (const char* name : {"NotoSansCJKjp-BlackSubset.otf", "NotoSans-BlackSubset.ttf"}) {
        fonts.push_back(TTF_OpenFont(base::fullPath(name).c_str(), 32));
        ASSERT_NE(fonts.back(), nullptr) << name;
    }
    const auto shown = [&](char32_t character) {
        return std::ranges::any_of(
            fonts, [&](TTF_Font* font) { return TTF_GlyphIsProvided32(font, character) != 0; });
    };

    auto texts = japanese();
    // Added to the copy as one more text, so that players' names pass through the same check as
    // the catalogue.
    texts["names"] = "Zoë Ōta 渡邊 齋藤 さくら ヴィ ｱｷﾗ 髙橋 﨑 Łukasz Żółć Müller €";
    for (const auto& [key, text] : texts) {
        // u32string yields whole code points, as the font lookup needs, instead of the single
        // bytes of UTF-8.
        for (char32_t character : std::filesystem::path(text).u32string()) {
            EXPECT_TRUE(character == '\n' || shown(character))
                << "U+" << std::hex << uint32_t{character} << " in " << text;
        }
    }
    for (TTF_Font* font : fonts) TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
