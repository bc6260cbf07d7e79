#include <locale>

#include <gtest/gtest.h>

#include "engine/core/Strings.h"

namespace engine {

TEST(Strings, NumbersRoundAsWrittenAndNeverShowMinusZero) {
    EXPECT_EQ(FormatFixed(0.35f, 1), "0.4");
    EXPECT_EQ(FormatFixed(1.005f, 2), "1.01");
    EXPECT_EQ(FormatFixed(-0.001f, 2), "0.00");
    EXPECT_EQ(FormatUpTo(1.256f, 2), "1.26");
    EXPECT_EQ(FormatUpTo(10.0f, 2), "10");
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    EXPECT_EQ(FormatGrouped(999), "999");
}

TEST(Strings, NumbersReadTheSameInEveryLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale before = std::locale::global(std::locale(std::locale(), new DecimalComma));
    EXPECT_EQ(FormatFixed(1234.5f, 2), "1234.50");
    EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
    std::locale::global(before);
}

TEST(Strings, WhiteSpaceAndLengthsAreUnicodes) {
    EXPECT_EQ(Trimmed("\u00A0 a b\t\u3000"), "a b");
    EXPECT_TRUE(IsBlank(" \n\u2003"));
    EXPECT_EQ(CharacterCount("Größe €"), 7);
}

TEST(Strings, WhatAMessageQuotesCannotSteerTheTerminalOrHide) {
    using namespace std::literals;
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"Mond über Köln", "Mond über Köln"},
        {"\x1B[2J\x1B[31mred", "\\x1B[2J\\x1B[31mred"},
        {"a\tb\r\nc\0d"sv, "a\\tb\\r\\nc\\x00d"},
        {"\xFF\xFEw\0"sv, "\\xFF\\xFEw\\x00"},
        {"\u200B", "\\u200B"},
        {"key\u200F", "key\\u200F"},
        {"\u2010", "\u2010"},
        {"line\u2028end", "line\\u2028end"},
        {"\u0301e", "\\u0301e"},
        {"e\u0301", "e\u0301"},
        {"\u202Eevil", "\\u202Eevil"},
        {"\x7F\xC2\x85", "\\x7F\\u0085"},
        {"flag\U000E0067\U000E0062\U000E007F", "flag\\uE0067\\uE0062\\uE007F"},
        {"a\u061Cb\u180Ec", "a\\u061Cb\\u180Ec"},
        // Fillers and blanks that print as nothing, or as a space that is none.
        {"obj\u2800ects", "obj\\u2800ects"},
        {"\u115F\u1160\u3164\uFFA0", "\\u115F\\u1160\\u3164\\uFFA0"},
        {"a\u034Fb", "a\\u034Fb"},
        {"x\uFE00\uFE0F\U000E0100\U000E01EF", "x\\uFE00\\uFE0F\\uE0100\\uE01EF"},
        {"\uFE0Fa", "\\uFE0Fa"},
        {"\u3163\uFFA1\u2801\uFE10\U000E01F0", "\u3163\uFFA1\u2801\uFE10\\uE01F0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(c.text), c.shown) << c.shown;

    EXPECT_EQ(Shown(std::string(10'000'000, 'k')), std::string(40, 'k') + "…");
    EXPECT_EQ(Shown("ääääää", 3), "äää…");
    EXPECT_EQ(Shown("abc", 3), "abc");
}

/// A path keeps its start and the file's own name at its end; a line is cut between two characters.
TEST(Strings, ALongPathOrLineIsCutShort) {
    EXPECT_EQ(ShownPath("/lesson/moon.png", 16), "/lesson/moon.png");
    EXPECT_EQ(ShownPath("/" + std::string(4000, 'd') + "/moon\x1B.png", 20), "/ddddddd…dd/moon\\x1B.png");
    EXPECT_EQ(ShownPath(std::string(10'000'000, '\xFF'), 5), "\\xFF\\xFF…\\xFF\\xFF\\xFF");

    EXPECT_EQ(ShownLine("abc", 3), "abc");
    EXPECT_EQ(ShownLine("äää", 5), "ä…");
    EXPECT_EQ(ShownLine("\x1B[2J", 7), "\\x1B[2J");
    EXPECT_EQ(ShownLine(std::string(10'000'000, 'k'), 999), std::string(996, 'k') + "…");
    // An escape is whole or left out, however the bytes fall.
    EXPECT_EQ(ShownLine("ab\x1B\u200B", 8), "ab…");
    EXPECT_EQ(ShownLine("ab\x1B\u200B", 9), "ab\\x1B…");
    EXPECT_EQ(ShownLine("ab\x1B\u200B", 11), "ab\\x1B…");
    EXPECT_EQ(ShownLine("ab\x1B\u200B", 12), "ab\\x1B\\u200B");
    EXPECT_EQ(ShownLine("\xFF\xFF", 7), "\\xFF…");
}

TEST(Strings, LinesBreakAtEachEndingThatAnEditorShows) {
    using Expected = std::vector<std::string_view>;
    EXPECT_EQ(Lines("a\nb\r\nc\rd"), (Expected{"a", "b", "c", "d"}));
    EXPECT_EQ(Lines("\xEF\xBB\xBFwait 1\r\n\r\ntap 0.5 0.5\r\n"), (Expected{"wait 1", "", "tap 0.5 0.5"}));
    EXPECT_EQ(Lines("\r\r"), (Expected{"", ""}));
    EXPECT_EQ(Lines(""), (Expected{""}));
}

TEST(Strings, EditDistancesCountCharactersUpToTheirLimit) {
    const struct {
        std::string_view from, to;
        int limit, distance;
    } cases[] = {
        {"postion", "position", 2, 1},
        {"kitten", "sitting", 3, 3},
        {"kitten", "sitting", 2, 3},
        {"Answer Bee", "answer bee", 2, 0},
        {"Zebra Zone", "zebra zone", 1, 0},
        {"straße", "strasse", 2, 2},
        {"", "abc", 5, 3},
        {"abc", "", 1, 2},
        {"ab", "ba", 2, 1},  // two neighbours swapped are one slip
        {"wiat", "wait", 1, 1},
        {"\xFF", "\xFE", 1, 1},
        {"Köln", "Kln", 1, 1},         // two bytes apart, and one character
        {"xyrocket", "rocket", 2, 2},  // what the band's first column holds, up to the limit
        {"babbbb", "abab", 2, 3},      // where the row before last leaves a smaller number beside the band
    };
    for (const auto& [from, to, limit, distance] : cases) {
        EXPECT_EQ(EditDistance(from, to, limit), distance) << from << " " << to;
        EXPECT_EQ(EditDistance(to, from, limit), distance) << to << " " << from;
    }
    // The band keeps a long text cheap: a million characters are compared in a blink.
    const std::string longText(1'000'000, 'k');
    EXPECT_EQ(EditDistance(longText, longText + "ab", 2), 2);
}

TEST(Strings, ANearMissIsASlipForOneWordOnly) {
    const std::string_view keys[] = {"name", "position", "rotation", "wall", "scale"};
    EXPECT_EQ(NearMiss("postion", keys), "position");
    EXPECT_EQ(NearMiss("wal", keys), "wall");
    EXPECT_EQ(NearMiss("Name", keys), "name");
    EXPECT_EQ(NearMiss("scales", keys), "scale");
    EXPECT_EQ(NearMiss("postin", keys), "position");  // six characters may hold two slips
    EXPECT_EQ(NearMiss("name", keys), std::nullopt);

    // Searches within a budget compare only the words that it pays for, in bytes: each of these costs them all, 29.
    NearMissBudget budget(29 + 28);
    EXPECT_EQ(NearMiss("walls", keys, budget), "wall");
    EXPECT_EQ(NearMiss("rotatoin", keys, budget), std::nullopt);
    NearMissBudget enough(29 + 29);
    EXPECT_EQ(NearMiss("walls", keys, enough), "wall");
    EXPECT_EQ(NearMiss("rotatoin", keys, enough), "rotation");
    EXPECT_EQ(NearMiss("nm", keys), std::nullopt);
    EXPECT_EQ(NearMiss("colour", keys), std::nullopt);
}

}  // namespace engine
