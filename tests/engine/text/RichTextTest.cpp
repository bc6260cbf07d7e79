/*
 * Holds ParseRichText to the exact runs it must return: tags that are read turn into styles, and
 * markup that cannot be read stays in the text. TryFindUnreadTag is held to the first tag left
 * standing, or to nothing. Both take plain text, so no scene or device is needed.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"

namespace engine {
namespace {

TEST(RichText, NestedTagsStyleTheirTextOnly) {
    const std::vector<TextRun> expected{
        {.text = "Fox", .bold = true, .scale = 1.25f, .color = ToColor({255, 204, 0})},
        {.text = "\nA "},
        {.text = "wild", .italic = true},
    };
    // The <i> is never closed and so styles everything to the end of the text.
    EXPECT_EQ(ParseRichText("<b><color=#FFCC00><size=125%>Fox</size></color></b>\nA <i>wild"), expected);

    // The inner of two sizes holds until it is closed.
    const std::vector<TextRun> sizes{
        {.text = "big", .underlined = true, .scale = 2.0f},
        {.text = "small", .underlined = true, .scale = 0.5f},
    };
    // Sizes replace each other and do not multiply: 200% inside 50% gives 2, not 1.
    EXPECT_EQ(ParseRichText("<u><size=50%><size=200%>big</size>small</u>"), sizes);
}

TEST(RichText, BrokenAndUnknownMarkupStaysAsWritten) {
    for (const std::string text : {"a < b & c > d", "<blink>x</blink>", "x</b>", "<b", "<>", "</>", "<color=#GG0000>x",
                                   "<color=#FFF>x", "<size=0%>x", "<size=99999999999%>x", "<size=>x"}) {
        // The whole text must come back as one unstyled run, not cut in pieces at the signs.
        EXPECT_EQ(ParseRichText(text), std::vector<TextRun>{{.text = text}}) << text;
    }
    EXPECT_EQ(ParseRichText("<b>1 < 2</b>"), (std::vector<TextRun>{{.text = "1 < 2", .bold = true}}));

    // What reads as a tag and stays in the text is found for a warning; what reads as words between signs is not.
    const std::pair<std::string_view, std::optional<std::string_view>> unread[] = {
        {"m/s<sup>2</sup>", "<sup>"},
        {"x</b>", "</b>"},
        {"<b>a</b></b>", "</b>"},
        {"<color=#GG0000>x", "<color=#GG0000>"},
        {"<size=0%>x", "<size=0%>"},
        {"<a href=x>link</a>", "<a href=x>"},
        {"<b><i>x</i></b> <size=125%>y</size> <color=#FFCC00>z", std::nullopt},
        {"a < b & c > d", std::nullopt},
        {"1 <2> 3 <= 4 > <>", std::nullopt},
        {"<b", std::nullopt},
    };
    for (const auto& [text, tag] : unread) EXPECT_EQ(TryFindUnreadTag(text), tag) << text;
}

TEST(RichText, AClosingTagEndsTheLastOpenTagOfItsName) {
    const Color red = ToColor({255, 0, 0});
    const Color green = ToColor({0, 255, 0});
    const std::vector<TextRun> expected{
        {.text = "a", .bold = true, .color = red},
        {.text = "b", .bold = true, .italic = true, .color = green},
        {.text = "c", .italic = true, .color = red},
        {.text = "d", .italic = true, .scale = 2.0f},
        {.text = "e</size>"},
    };
    // At </b> the later <i> is still open, so "c" loses bold but stays italic and falls back to
    // red. The second </size> has nothing left to close and joins "e" as text.
    EXPECT_EQ(
        ParseRichText("<b><color=#FF0000>a<i><color=#00FF00>b</color></b>c</color><size=200%>d</i></size>e</size>"),
        expected);
}

}  // namespace
}  // namespace engine
