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

}  // namespace engine
