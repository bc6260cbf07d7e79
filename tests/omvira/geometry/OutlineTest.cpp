/*
 * Checks how outlines are simplified, snapped to axes and fitted with a rectangle, and how a
 * room's main direction is estimated from their edges. Shapes are written down unturned and then
 * rotated, so the expected corners and yaws are known in advance. Yaws that differ by a quarter
 * turn describe the same axes, and many expected values rest on that.
 */
#include "omvira/geometry/MinAreaRectangle.h"
#include "omvira/geometry/PolygonSimplifier.h"
#include "omvira/geometry/PolygonSnapper.h"
#include "omvira/geometry/RoomAxes.h"
#include "support/Near.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Loop Turned(Loop loop, float yaw) {
    for (Vector2& point : loop) point = XZ(YawRotation(yaw) * AtHeight(point, 0.0f));
    return loop;
}

Loop Rectangle(float width, float depth, float yaw) {
    return Turned({{0.0f, 0.0f}, {width, 0.0f}, {width, depth}, {0.0f, depth}}, yaw);
}

TEST(PolygonSimplifier, KeepsOnlyPointsBeyondTheTolerance) {
    const Loop square{{1, 0}, {2, 0}, {2.25f, 1.0f}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    PolygonSimplifier simplifier;
    Loop output;
    simplifier.Simplify(square, 0.25f, output);
    // The bulge is exactly 0.25 off the side, so a point at the tolerance goes. The loop's first
    // point, midway along a side, gets no special treatment.
    EXPECT_EQ(output, (Loop{{2, 0}, {2, 2}, {0, 2}, {0, 0}}));
    simplifier.Simplify(square, 0.2f, output);
    EXPECT_EQ(output, (Loop{{2, 0}, {2.25f, 1.0f}, {2, 2}, {0, 2}, {0, 0}}));
    // Points on one line enclose nothing and leave no outline.
    simplifier.Simplify(Loop{{0, 0}, {1, 1}, {2, 2}}, 0.01f, output);
    EXPECT_THAT(output, IsEmpty());
}

TEST(PolygonSnapper, StraightensASteppedSideAtAnyYaw) {
    const Loop stepped{{0, 0}, {1, 0}, {1.0f, 0.04f}, {2.0f, 0.04f}, {2, 1}, {0, 1}};
    for (const float yaw : {0.0f, 30.0f, 88.0f}) {
        // Both halves of the step are 1 long, so the merged side lies midway, at 0.02.
        const Loop truth = Turned({{0.0f, 0.02f}, {2.0f, 0.02f}, {2, 1}, {0, 1}}, yaw);
        Loop output;
        ASSERT_TRUE(PolygonSnapper().Snap(Turned(stepped, yaw), yaw, output));
        EXPECT_THAT(output, ElementsAre(IsNear(truth[0]), IsNear(truth[1]), IsNear(truth[2]), IsNear(truth[3])));
    }
}

TEST(PolygonSnapper, JoinsParallelLinesByAShortEdge) {
    Loop output;
    ASSERT_TRUE(PolygonSnapper().Snap(Loop{{0, 0}, {1, 0}, {2.0f, 0.16f}, {2, 1}, {0, 1}}, 0.0f, output));
    ASSERT_EQ(output.size(), 6u);
    // The sloping edge rises 0.16 and is laid flat at its middle, 0.08, too far from its neighbour
    // at 0 to merge with it.
    EXPECT_THAT(output[2] - output[1], IsNear(Vector2(0.0f, 0.08f)));
}

TEST(PolygonSnapper, RefusesWhatIsOffTheAxesOrWouldMoveFar) {
    // The second rectangle is only 8 degrees off, but straightening its side of 6 about the middle
    // would move the ends by about 0.42.
    for (const Loop& loop : {Rectangle(2, 1, 20), Rectangle(6, 4, 8), Loop{{0, 0}, {1, 0}}, Loop{}}) {
        // Starts filled to show that a refusal clears the output.
        Loop output{{1, 1}};
        EXPECT_FALSE(PolygonSnapper().Snap(loop, 0.0f, output));
        EXPECT_THAT(output, IsEmpty());
    }
}

TEST(MinAreaRectangle, PrefersTheGivenYawWhileThatCostsLittleArea) {
    const struct {
        float yaw, preferred, expected;
    } cases[] = {{30, 0, 30}, {3, 0, 0}, {100, 0, 10}, {-50, 0, 40}, {30, 100, 120}};
    for (const auto& [yaw, preferred, expected] : cases) {
        const auto fit = MinAreaRectangle::Fit(Rectangle(2, 1, yaw), preferred);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(fit->yaw, expected, 1e-3f);
    }
}

TEST(MinAreaRectangle, MeasuresAlongItsOwnAxes) {
    // Includes a repeated corner, a point on a side and the middle point, none of which may shift
    // the result.
    const Loop points = Turned({{1, 0}, {0, 0}, {1.0f, 0.5f}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, 30.0f);
    const auto fit = MinAreaRectangle::Fit(points, 0.0f);
    ASSERT_TRUE(fit);
    EXPECT_THAT(fit->size, IsNear(Vector2(2, 1)));
    EXPECT_THAT(fit->center, IsNear(points[2]));
    EXPECT_FALSE(MinAreaRectangle::Fit(Loop{{0, 0}, {1, 1}, {2, 2}}, 0.0f));
    EXPECT_FALSE(MinAreaRectangle::Fit({}, 0.0f));
}

void Show(RoomAxes& axes, const Loop& loop) {
    axes.Begin();
    axes.AddLoop(loop, 1.0f);
}

TEST(RoomAxes, FindsTheMainDirectionAmongClutter) {
    for (const float yaw : {0.0f, 30.0f, 120.0f, -0.4f}) {
        RoomAxes axes;
        Show(axes, Rectangle(3, 2, yaw));
        axes.AddLoop(Rectangle(1, 1, yaw + 25.0f), 1.0f);
        ASSERT_TRUE(axes.Update());
        // The square turned by 25 degrees must be left out, not averaged in. The difference
        // ignores quarter turns, so 120 matches 30.
        EXPECT_NEAR(RoomAxes::Difference(axes.Yaw(), yaw), 0.0f, 0.01f);
        EXPECT_TRUE(axes.Yaw() >= 0.0f && axes.Yaw() < 90.0f);
    }
}

TEST(RoomAxes, AveragesAcrossTheSeam) {
    RoomAxes axes;
    Show(axes, Rectangle(3, 2, 89.5f));
    axes.AddLoop(Rectangle(3, 2, 1.5f), 1.0f);
    // 1.5 is the same direction as 91.5, and the mean with 89.5 is 90.5, or 0.5; a plain mean
    // would give 45.5.
    EXPECT_NEAR(axes.TryEstimate().value(), 0.5f, 0.01f);
}

TEST(RoomAxes, NeedsEnoughLongEdges) {
    RoomAxes axes;
    // Sides this short count for nothing even at a weight of 100, and the edge of 1.9 is too
    // little alone.
    axes.AddLoop(Rectangle(0.29f, 0.29f, 0), 100.0f);
    axes.AddEdge({0, 0}, {1.9f, 0.0f}, 1.0f);
    EXPECT_FALSE(axes.Update());
}

TEST(RoomAxes, FollowsSlowlySettlesAtOnceAndStaysWhenFrozen) {
    RoomAxes axes;
    Show(axes, Rectangle(3, 2, 10));
    axes.Update();
    Show(axes, Rectangle(3, 2, 85));
    axes.Update();
    // 85 equals -5, so the short way from 10 is -15, and one update goes a fifth of it.
    EXPECT_NEAR(axes.Yaw(), 7.0f, 0.01f);
    axes.Freeze();
    axes.Update();
    axes.Settle();
    EXPECT_NEAR(axes.Yaw(), 7.0f, 0.01f);
    axes.Unfreeze();
    axes.Settle();
    EXPECT_NEAR(axes.Yaw(), 85.0f, 0.01f);
}

}  // namespace
}  // namespace omvira
