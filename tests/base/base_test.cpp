#include <gmock/gmock.h>

#include <cstdint>
#include <fstream>

#include "base/catalogue.h"
#include "base/engine_thread.h"
#include "base/files.h"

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

}  // namespace
