/*
 * Tests the base layer: the message catalogue, the search for files, the queue of functions for
 * the engine thread and the escaping of traced text. The first three work on state shared by the
 * whole process, so a test has to load, restore or use up what it relies on.
 */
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
    // Thirteen words take 52 bytes, where the text begins. The last eight are pairs of length and
    // offset: "" and "Ron" at 52, then "header" at 55 and "RON!" at 61. The whole is 65 bytes
    // long.
    for (std::uint32_t word : {0x950412deU, 0U, 2U, 20U, 36U, 0U, 52U, 3U, 52U, 6U, 55U, 4U, 61U}) {
        // Swapping gives big-endian words on a little-endian machine.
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
        // The header is stored as the translation of the empty text and must not come out here.
        EXPECT_EQ(base::tr(""), "");
    }
}

TEST(Catalogue, RefusesAFileCutAnywhere) {
    const std::string whole = smallCatalogue(false);
    // The last text ends with the file, so even a cut of one byte puts it out of range: 61 + 4 is
    // more than 64.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_NE(Catalogue::getInstance().parse(whole.substr(0, size)), Catalogue::Error::None);
        // A refused file must leave no translations, including those of a catalogue parsed
        // earlier.
        EXPECT_EQ(base::tr("Ron"), "Ron");
    }
}

TEST(Files, TheFirstSearchPathWinsAndAMissingFileIsNamed) {
    for (const char* folder : {"first", "second"}) {
        std::filesystem::create_directory(folder);
        // The content names the folder, which tells whose file was read. The relative paths need
        // the writable folder to be the working directory.
        std::ofstream(std::filesystem::path(folder) / "both") << folder;
    }
    base::setSearchPaths({base::writableFolder() / "first", base::writableFolder() / "second"});

    EXPECT_EQ(base::readFile("both"), "first");
    EXPECT_THAT([] { base::readFile("neither"); },
                testing::ThrowsMessage<base::FileError>(testing::HasSubstr("\"neither\"")));
    // The search paths are global, and later tests need the usual ones.
    base::setSearchPaths(base::defaultSearchPaths());
}

TEST(EngineThread, WhatAPostedFunctionPostsWaitsForTheNextFrame) {
    std::string order;
    base::runOnEngineThread([&] {
        order += 'a';
        // Posted while the queue is being run, so it belongs to the next round. The functions
        // refer to `order`, and the second round below empties the queue before that goes away.
        base::runOnEngineThread([&] { order += 'c'; });
    });
    base::runOnEngineThread([&] { order += 'b'; });

    base::runPostedFunctions();
    EXPECT_EQ(order, "ab");
    base::runPostedFunctions();
    EXPECT_EQ(order, "abc");
}

TEST(Trace, EscapesWhatATerminalWouldObeyOrReorderOrHide) {
    const struct {
        std::string_view text, escaped;
    } cases[] = {
        {"\x1b]0;pwned\x07\x1b[2J\n", R"(\x1b]0;pwned\x07\x1b[2J)"},
        {"a\nb\tc\x7f", R"(a\x0ab\x09c\x7f)"},
        {"\u009b2J \u00a0Müller 山田 😀", R"(\u009b2J )"
                                         "\u00a0Müller 山田 😀"},
        {"\xff\xc3(\xed\xa0\x80", R"(\xff\xc3(\xed\xa0\x80)"},
        // A right-to-left override would turn the rest of the line round.
        {"Aki\u202eok\u202c", R"(Aki\u202eok\u202c)"},
        {"\u202a\u202b\u202d \u2066\u2067\u2068\u2069 \u061c",
         R"(\u202a\u202b\u202d \u2066\u2067\u2068\u2069 \u061c)"},
        {"Aki\u200dra\u200b\u200c\u200e\u200f", R"(Aki\u200dra\u200b\u200c\u200e\u200f)"},
        {"a\u2028b\u2029c\ufeff", R"(a\u2028b\u2029c\ufeff)"},
        // Their neighbours pass as they are.
        {"\u200a\u2010\u2027\u202f\u2070\ufefe", "\u200a\u2010\u2027\u202f\u2070\ufefe"},
        {"\xe2\x80\xae", R"(\u202e)"},
        {"\xe2\x80", R"(\xe2\x80)"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(base::escaped(text), escaped);
}

}  // namespace
