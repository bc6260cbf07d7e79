/*
 * Draws world texts and UI elements with the real typesetter, rasterizer and GL, then checks the
 * captured picture by counting pixels in a rectangle or probing single ones. Other checks only
 * measure the layout, which needs the scene but no capture. Captured rows count from the bottom
 * while UI positions count from the top, so CountOf takes rectangles from the bottom left and
 * DrawnUI::At turns the row over.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIDocument.h"
#include "support/DrawnScene.h"

namespace platform {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

/// Of the pixels in a rectangle from the picture's bottom left.
int CountOf(const Color& color, const Image& picture, const Rect& rect) {
    // Only exact matches count, so edge pixels blended by antialiasing are left out. The far sides
    // are exclusive: rectangles that share an edge never count a pixel twice.
    int count = 0;
    for (int y = ToInt(rect.y); y < ToInt(rect.Max().y); ++y) {
        for (int x = ToInt(rect.x); x < ToInt(rect.Max().x); ++x) count += picture.At(x, y) == ToColor32(color);
    }
    return count;
}

/// One screen pixel to a UI pixel.
struct DrawnUI : testing::Test, DrawnScene {
    DrawnUI() : DrawnScene({720, 720}) {}

    template <class T = UIElement>
    std::shared_ptr<T> AddSquare(float side) {
        // The root stacks its children downwards, so a second square of 100 begins at y = 100.
        auto element = document.Root()->AddNew<T>();
        element->style.width = element->style.height = side;
        return element;
    }

    // With a height of 720, y = 0 reads row 719, the top one.
    static Color32 At(const Image& picture, int x, int y) { return picture.At(x, picture.height - 1 - y); }

    // Created without naming a scene, so it relies on the DrawnScene base, which is built before
    // any member.
    UIDocument& document = SceneObject::Create("UI").AddComponent<UIDocument>();
};

TEST(TextRenderer, ReadsTheRightWayRoundAndStandsOnItsPivot) {
    DrawnScene drawn;
    SceneObject& object = SceneObject::Create("Text");
    object.SetLocalPosition({0, 0, 2});
    auto& text = object.AddComponent<TextRenderer>();
    text.text = "<b><color=#FF0000>L</color></b>";
    text.size = 10;

    // An L has its ink on the left and at the bottom.
    const Image picture = CaptureScreen();
    // The pivot falls on the middle of the 128 by 128 picture, so a text standing on it leaves the
    // lower half empty. Of the upper half, the stem fills the left, and the foot reaches into the
    // right but stays below row 96. A mirrored or upturned L fails one of these counts.
    EXPECT_EQ(CountOf(Red, picture, {0, 0, 128, 64}), 0);
    EXPECT_GT(CountOf(Red, picture, {0, 64, 64, 64}), 2 * CountOf(Red, picture, {64, 64, 64, 64}));
    EXPECT_GT(CountOf(Red, picture, {64, 64, 64, 32}), 20);
    EXPECT_EQ(CountOf(Red, picture, {64, 96, 64, 32}), 0);
}

TEST(TextRenderer, WrapsWithinItsWidthAndShowsAnyBytes) {
    DrawnScene drawn;
    auto& text = SceneObject::Create("Text").AddComponent<TextRenderer>();
    text.size = 0.22f;
    text.width = 0.3f;
    text.text = "Fox";
    const float line = text.PreferredHeight();
    EXPECT_NEAR(line, 0.027f, 0.003f);
    // The bounds are centred on the object: a width of 0.3 runs from -0.15 to 0.15.
    EXPECT_FLOAT_EQ(text.WorldBounds().min.x, -0.15f);

    // An unclosed tag, a bare ampersand and a byte that is never valid in UTF-8 must neither stop
    // the layout nor empty it: the text still takes two lines.
    text.text = "A fox is <small & \xFF red, and lives in the wood";
    EXPECT_NEAR(text.PreferredHeight(), 2 * line, 0.002f);
    EXPECT_LE(text.WorldBounds().max.x, 0.151f);
}

/// Each kind of line break ends a line, and an empty line between two breaks keeps its height.
TEST(TextRenderer, EveryLineBreakEndsALine) {
    DrawnScene drawn;
    auto& text = SceneObject::Create("Text").AddComponent<TextRenderer>();
    text.text = "Fox";
    const float line = text.PreferredHeight();
    // A carriage return with its line feed is one break, so that case has 2 lines and not 3. A
    // break at the very end still opens an empty last line, and a tag between two breaks does not
    // join them.
    const std::pair<std::string, int> cases[] = {
        {"Fox\nOwl", 2}, {"Fox\r\nOwl", 2},        {"Fox\rOwl", 2}, {"Fox\u2029Owl", 2}, {"Fox\n\nOwl", 3},
        {"Fox\n", 2},    {"<b>Fox\n</b>\nOwl", 3}, {"\n", 2},       {"Fox\u2029", 2},    {"Fox\r\n", 2}};
    for (const auto& [lines, count] : cases) {
        text.text = lines;
        EXPECT_NEAR(text.PreferredHeight(), count * line, 0.1f * line) << engine::Shown(lines);
    }
}

/// However many texts a scene shows, their pictures hold at most their budget: past it a text is drawn coarser, or not
/// at all, and the first such is told.
TEST(TextRenderer, AllTextsDrawAtMostTheirPixelsInAll) {
    // The count is shared by all texts of the process, so the checks compare with what it held
    // before.
    const std::int64_t before = TextRenderer::PixelsInAll();
    {
        DrawnScene drawn;
        std::string page;
        for (int line = 0; line < 40; ++line) page += std::string(40, 'M') + "\n";
        for (int i = 0; i < 10; ++i) {
            SceneObject& object = SceneObject::Create("Page");
            object.SetLocalPosition({0, 0, 2});
            object.AddComponent<TextRenderer>().text = page;
        }
        testing::internal::CaptureStderr();
        (void)CaptureScreen();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_LE(TextRenderer::PixelsInAll() - before, TextRenderer::MaxPixelsInAll);
        // The lower bound shows that the pages really press against the budget; without it, texts
        // that draw nothing would pass.
        EXPECT_GT(TextRenderer::PixelsInAll() - before, TextRenderer::MaxPixelsInAll * 9 / 10);
        EXPECT_EQ(told.find("The texts draw more than 16 megapixels in all"), told.rfind("The texts draw")) << told;
    }
    // The block has destroyed the scene with its texts, which must give their pixels back.
    EXPECT_EQ(TextRenderer::PixelsInAll(), before);
}

TEST_F(DrawnUI, ABoxHasItsCornersBordersAndOpacity) {
    const auto box = AddSquare(100);
    box->style.backgroundColor = Red;
    box->style.radius.topLeft = 80;
    box->style.borderWidth.right = 8;
    box->style.borderColor = Green;
    const auto view = AddSquare<ScrollView>(100);
    view->style.opacity = 0.5f;
    const auto wide = view->AddNew();
    wide->style.width = 300;
    wide->style.backgroundColor = Colors::White;

    const Image picture = CaptureScreen();
    // The corner's circle has its centre at (80, 80) and a radius of 80. This point is about 91
    // from the centre, so it lies outside the rounding and shows the background.
    EXPECT_THAT(At(picture, 15, 15), IsColor(Colors::Black));
    EXPECT_THAT(At(picture, 0, 99), IsColor(Red));
    // The border of 8 lies inside the width of 100 and takes columns 92 to 99.
    EXPECT_THAT(At(picture, 91, 50), IsColor(Red));
    EXPECT_THAT(At(picture, 92, 50), IsColor(Green));
    // White at half opacity over black gives 0.5. The child is 300 wide, but the view cuts it off
    // after column 99.
    EXPECT_THAT(At(picture, 99, 150), IsColor({0.5f, 0.5f, 0.5f, 1}));
    EXPECT_THAT(At(picture, 100, 150), IsColor(Colors::Black));
}

TEST_F(DrawnUI, AnArcRunsClockwiseAndIsPaintedAgainWhenItChanges) {
    Color color = Red;
    const Subscription painting = AddSquare(100)->Paint.Subscribe([&](Painter& painter) {
        painter.strokeColor = color;
        painter.lineWidth = 10;
        // Angles grow clockwise from the right, so 180 to 360 runs from the left over the top. The
        // line covers radii 35 to 45, which includes (50, 10), while (50, 90) on the lower half
        // stays bare.
        painter.Arc(painter.Size() * 0.5f, 40, 180, 360);
        painter.Stroke();
    });
    EXPECT_THAT(At(CaptureScreen(), 50, 10), IsColor(Red));
    EXPECT_THAT(At(CaptureScreen(), 50, 90), IsColor(Colors::Black));
    // Only the captured variable changes and the element is not told, so the new colour shows only
    // if the next capture paints again.
    color = Green;
    EXPECT_THAT(At(CaptureScreen(), 50, 10), IsColor(Green));
}

TEST_F(DrawnUI, ALabelIsOutlinedAndSpacedAndKeepsItsPicture) {
    const auto label = document.Root()->AddNew<Label>("HILL");
    label->style.alignSelf = Align::Start;
    label->style.fontSize = 60;
    label->style.color = Red;
    const Rect plain = document.ScreenRect(*label);
    label->style.letterSpacing = 10;
    label->style.outlineWidth = 3;
    label->style.outlineColor = Green;

    const Rect rect = document.ScreenRect(*label);
    // Four letters have three gaps of 10; no space follows the last letter, and the outline does
    // not widen the label.
    EXPECT_NEAR(rect.width, plain.width + 30, 1);
    EXPECT_EQ(MeasureText(label->Block(rect.width)).y, plain.height) << "it wraps in its own width";
    EXPECT_GT(CountOf(Red, CaptureScreen(), rect), 500);
    EXPECT_GT(CountOf(Green, CaptureScreen(), rect), 500);

    // The picture of the text is the base map of the first overlay draw. Moving the label must
    // keep it, and new words must replace it.
    const auto texture = [] { return *DrawList::Collect().overlay.at(0).overrides->Find(Property::BaseMap); };
    const PropertyValue first = texture();
    label->style.margin.left = 20;
    EXPECT_TRUE(texture() == first);
    label->SetText("DALE");
    EXPECT_FALSE(texture() == first);
}

}  // namespace
}  // namespace platform
