#include <gmock/gmock.h>

#include <cstdint>
#include <fstream>

#include "base/catalogue.h"
#include "base/engine_thread.h"
#include "base/files.h"
#include "base/trace.h"

namespace {

using base::Catalogue;

// The header entry and "Ron" -> "RON!".
std::string smallCatalogue(bool bigEndian) {
    std::string bytes;
    for (std::uint32_t word : {0x950412deU, 0U, 2U, 20U, 36U, 0U, 52U, 3U, 52U, 6U, 55U, 4U, 61U}) {
        if (bigEndian) word = __builtin_bswap32(word);
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    return bytes + "RonheaderRON!";
}

TEST(Catalogue, TranslatesInEitherByteOrderAndHidesItsHeader) {
    for (const bool bigEndian : {false, true}) {
        ASSERT_EQ(Catalogue::getInstance().parse(smallCatalogue(bigEndian)),
                  Catalogue::Error::None);
        EXPECT_EQ(base::tr("Ron"), "RON!");
        EXPECT_EQ(base::tr("Pon"), "Pon");
        EXPECT_EQ(base::tr(""), "");
    }
}

TEST(Catalogue, RefusesAFileCutAnywhere) {
    const std::string whole = smallCatalogue(false);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_NE(Catalogue::getInstance().parse(whole.substr(0, size)), Catalogue::Error::None);
        EXPECT_EQ(base::tr("Ron"), "Ron");
    }
}

TEST(Files, TheFirstSearchPathWinsAndAMissingFileIsNamed) {
    for (const char* folder : {"first", "second"}) {
        std::filesystem::create_directory(folder);
        std::ofstream(std::filesystem::path(folder) / "both") << folder;
    }
    base::setSearchPaths({base::writableFolder() / "first", base::writableFolder() / "second"});

    EXPECT_EQ(base::readFile("both"), "first");
    EXPECT_THAT([] { base::readFile("neither"); },
                testing::ThrowsMessage<base::FileError>(testing::HasSubstr("\"neither\"")));
    base::setSearchPaths(base::defaultSearchPaths());
}

TEST(EngineThread, WhatAPostedFunctionPostsWaitsForTheNextFrame) {
    std::string order;
    base::runOnEngineThread([&] {
        order += 'a';
        base::runOnEngineThread([&] { order += 'c'; });
    });
    base::runOnEngineThread([&] { order += 'b'; });

    base::runPostedFunctions();
    EXPECT_EQ(order, "ab");
    base::runPostedFunctions();
    EXPECT_EQ(order, "abc");
}

TEST(Trace, EscapesWhatATerminalWouldObey) {
    EXPECT_EQ(base::escaped("\x1b]0;pwned\x07\x1b[2J\n"), R"(\x1b]0;pwned\x07\x1b[2J)");
    EXPECT_EQ(base::escaped("a\nb\tc\x7f"), R"(a\x0ab\x09c\x7f)");
    EXPECT_EQ(base::escaped("\u009b2J \u00a0Müller 山田 😀"), R"(\u009b2J )"
                                                             "\u00a0Müller 山田 😀");
    EXPECT_EQ(base::escaped("\xff\xc3(\xed\xa0\x80"), R"(\xff\xc3(\xed\xa0\x80)");
}

}  // namespace
