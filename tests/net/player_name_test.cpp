// Which names a table can show, and which pass for each other.
#include "net/player_name.h"

#include <gmock/gmock.h>

#include "base/trace.h"

namespace {

using net::can_be_shown;
using net::same_player;

// Joiners, variation selectors and tags draw nothing by themselves, but are allowed here as parts
// of an emoji. Nine characters, as in 123456789, still fit.
TEST(PlayerName, ShowsWhatIsUnusualButVisible) {
    for (const char* name :
         {"Müller",
          "Mu\u0308ller",
          "Carl",
          "Ωmega",
          "山田",
          "髙橋 﨑",
          "Anna Lee",
          "123456789",
          "Łukasz Żó",
          "محمد",
          "\u0600\u0661\u0662",  // with the Arabic number sign
          "😀",
          "❤️",
          "1️⃣",
          "👩🏽‍💻",
          "👨‍👩‍👧",
          "🏳️‍⚧️",  // a joiner inside an emoji
          "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",  // England
          "a\u0301\u0301",
          "\uFFFD"}) {
        // These names can be shown, so the message prints them as they are; the refused ones below
        // are escaped first.
        EXPECT_TRUE(can_be_shown(name)) << name;
    }
}

// The same invisible characters are refused where they build no emoji: a joiner at the end of one,
// or between a letter and an emoji, and tags after a letter. Ten characters are one too many.
TEST(PlayerName, RefusesWhatCantBeShown) {
    for (const char* name : {"",
                             " ",
                             "\u3000 \u00A0",
                             "\u3164",
                             "\u2800",
                             "\u115F\u1160",  // blank or fillers
                             "a\nb\nc\nd\ne\nf",
                             "\x1b]0;pwned\x07\x1b[2J",
                             "a\tb",
                             "a\u0085b",
                             "\u009b2J",
                             "a\u2028b",
                             "a\u2029b",  // controls and line breaks
                             "Host\u200duser",
                             "SU\u200bO1",
                             "a\u200cb",
                             "a\u200eb",
                             "\u202eresu",
                             "a\u202ab",
                             "a\u2060b",
                             "a\u2064b",
                             "\uFEFFa",
                             "a\u00ADb",
                             "a\u034Fb",
                             "a\u061Cb",
                             "\uFE0Fa",
                             "a\U000E0001",
                             "😀\u200d",
                             "a\u200d😀",
                             "a\U000E0067\U000E007F",  // draw nothing
                             "\uE000",
                             "\uFFFF",
                             "\U000E0080",
                             "\xff",
                             "a\xc3",
                             "\xed\xa0\x80",  // no character
                             "1234567890",
                             "Łukasz Żółć"}) {  // too long
        EXPECT_FALSE(can_be_shown(name)) << base::escaped(name);
    }
    // Stands apart because it is built at run time, while the list holds literals.
    EXPECT_FALSE(can_be_shown(std::string(200, 'x')));
}

// Names may differ in hidden characters, blanks at the ends, width, case, composed or separate
// accents, and letters that look alike in other scripts, and several of these at once: su01
// differs from SUO1 in case and in the zero.
TEST(PlayerName, FindsTheNamesThatPassForEachOther) {
    const std::pair<const char*, const char*> alike[] = {
        {"Host\u200duser", "Hostuser"},
        {" Hostuser", "Hostuser"},
        {"hostUSER\u3000", "Hostuser"},
        {"SUO1 ", "SUO1"},
        {"SUO1\u00a0", "SUO1"},
        {"SU\u200bO1", "SUO1"},
        {"ＳＵＯ１", "SUO1"},
        {"SU01", "SUO1"},
        {"su01", "SUO1"},
        {"\u0405u\u043e1", "SUO1"},  // Cyrillic S and o
        {"B\u03bfb", "Bob"},         // Greek omicron
        {"Mu\u0308ller", "Müller"},
        {"MÜLLER", "Müller"},
        {"CarI", "Carl"},
        {"CARI", "cari"},
        {"Straße", "STRASSE"},
        {"ｱｷ", "アキ"},
    };
    for (const auto& [one, other] : alike) {
        EXPECT_TRUE(same_player(one, other)) << base::escaped(one) << " and " << other;
        // Tried both ways round, since the answer must not depend on which name was seated first.
        EXPECT_TRUE(same_player(other, one)) << other << " and " << base::escaped(one);
    }
}

// The limits of the likeness. CarI passes for Carl by its looks and CARI for cari by its case, but
// cari and Carl stay apart, so a capital i can't simply be treated as an l everywhere. Accents
// count, and so do the order of characters and the kind of kana.
TEST(PlayerName, TellsApartWhatLooksDifferent) {
    const std::pair<const char*, const char*> apart[] = {
        {"Carl", "Carla"}, {"Müller", "Muller"}, {"Ωmega", "Omega"}, {"山田", "田山"},
        {"cari", "Carl"},  {"Ann", "Anna Lee"},  {"SUO1", "SUO2"},   {"アキ", "あき"},
    };
    for (const auto& [one, other] : apart) EXPECT_FALSE(same_player(one, other)) << one;
}

TEST(PlayerName, IsDrawnOnOneLineWithWhatHidesMadeVisible) {
    // Each hidden or unreadable character gives one U+FFFD, so a name with six lines stays on one
    // and shows five marks. Two broken bytes give two marks. What belongs to an emoji is left
    // alone.
    const std::pair<const char*, const char*> shown[] = {
        {"Müller", "Müller"},
        {"👩🏽‍💻", "👩🏽‍💻"},
        {"❤️", "❤️"},
        {"Anna Lee", "Anna Lee"},
        {"a\nb\nc\nd\ne\nf", "a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf"},
        {"Bob\u200d", "Bob\uFFFD"},
        {"Aki\u200dra", "Aki\uFFFDra"},
        {"\u202eresu", "\uFFFDresu"},
        {"a\u2028b\u2029", "a\uFFFDb\uFFFD"},
        {"\x1b[2J\u009b", "\uFFFD[2J\uFFFD"},
        {"\uFEFFa\u2066", "\uFFFDa\uFFFD"},
        {"a\xff\xc3", "a\uFFFD\uFFFD"},
        {"\u200d\uFE0F", "\uFFFD\uFE0F"},
    };
    for (const auto& [name, drawn] : shown) {
        // Unlike can_be_shown, this turns no name away, but gives a form of it that can be drawn.
        EXPECT_EQ(net::shown_name(name), drawn) << base::escaped(name);
    }
}

TEST(PlayerName, TrimsBlanksOfEveryKind) {
    // The blank inside the name stays; those at the ends go, whatever their width.
    EXPECT_EQ(net::trimmed_name(" \u3000\u00a0Aki Ito\u2003 "), "Aki Ito");
    // Nothing but blanks leaves an empty name, which can_be_shown refuses.
    EXPECT_EQ(net::trimmed_name("\u3000 "), "");
}

}  // namespace
