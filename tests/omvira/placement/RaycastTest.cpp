/*
 * Casts rays at a level square, at wall segments and at an upright rectangle, and compares the
 * hits, or their absence, with values worked out by hand. The tests share no state, since the
 * functions under test are called without an object.
 */
#include "omvira/placement/PlaneRaycast.h"
#include "omvira/placement/WallRaycast.h"
#include "support/Near.h"

namespace omvira {
namespace {

using testing::Optional;

TEST(PlaneRaycast, HitsItsSquareFromEitherSideWithTheEdges) {
    const auto hit = [](Vector3 from, Vector3 towards) {
        return PlaneRaycast::TryIntersect({from, towards}, 1.0f, 5.0f);
    };

    // The square lies at height 1 and reaches 5 to each side. The direction need not have unit
    // length: going down 1 from height 2 also goes 1 along x.
    EXPECT_THAT(hit({0, 2, 0}, {1, -1, 0}), Optional(IsNear(Vector3(1, 1, 0))));
    EXPECT_THAT(hit({5, 0, -5}, Axis::Up), Optional(IsNear(Vector3(5, 1, -5))));
    EXPECT_FALSE(hit({0, 2, 5.01f}, Axis::Down));
    EXPECT_FALSE(hit({0, 2, 0}, Axis::Up));
    EXPECT_FALSE(hit({0, 2, 0}, Axis::Right));
}

TEST(WallRaycast, HitsTheNearestWallUpToARoomsHeightAndFacesTheViewer) {
    // The second wall is nearer but only 0.5 high. It still stops a ray at 2.4 and lets one at 2.5
    // pass to the wall at z = 4. The third has no length and must be skipped, although rays along
    // x = 0 run through it.
    const WallSegment walls[] = {
        {{-1, 4}, {1, 4}, 0.0f, 3.0f}, {{-1, 2}, {1, 2}, 0.0f, 0.5f}, {{0, 1}, {0, 1}, 0.0f, 3.0f}};
    const struct {
        Vector3 from;
        Vector3 towards;
        std::optional<float> wallZ;
    } cases[] = {
        {{0, 2.4f, 0}, Axis::Forward, 2.0f}, {{0, 2.5f, 0}, Axis::Forward, 4.0f}, {{0, 1, 3}, Axis::Back, 2.0f},
        {{0, 3.1f, 0}, Axis::Forward, {}},   {{0, -0.1f, 0}, Axis::Forward, {}},  {{1.1f, 1, 0}, Axis::Forward, {}},
        {{-3, 1, 2}, Axis::Right, {}},       {{0, 1, 0}, Axis::Back, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const std::optional<Pose> pose = WallRaycast::TryHit({test.from, test.towards}, walls);
        ASSERT_EQ(pose.has_value(), test.wallZ.has_value());
        if (!pose) continue;
        EXPECT_THAT(pose->position, IsNear(Vector3(test.from.x, test.from.y, *test.wallZ)));
        EXPECT_THAT(pose->Forward(), IsNear(-test.towards));
    }
}

TEST(WallRaycast, AWallPoseIsUprightWhateverTheNormal) {
    const auto facing = [](Vector3 normal, Vector3 viewer) {
        return WallRaycast::WallPose({}, normal, viewer).Forward();
    };

    // The normal loses its height and is turned to the viewer's side. A vertical normal leaves
    // nothing, so the level direction to the viewer decides, and for a viewer straight above a
    // fixed one does.
    EXPECT_THAT(facing({1, 1, 0}, {-2, 1, 1}), IsNear(Axis::Left));
    EXPECT_THAT(facing(Axis::Up, {2, 1, 0}), IsNear(Axis::Right));
    EXPECT_THAT(facing(Axis::Up, {0, 1, 0}), IsNear(Axis::Back));
}

TEST(WallRaycast, HitsARectangleWithinItsEdges) {
    const auto hit = [](Vector3 from, Vector3 towards, Vector3 normal = Axis::Back) {
        return WallRaycast::TryIntersectRectangle({from, towards}, {0, 1, 2}, normal, 1.0f, 0.0f, 2.0f);
    };

    EXPECT_THAT(hit({1, 2, 0}, Axis::Forward), Optional(IsNear(Vector3(1, 2, 2))));
    EXPECT_FALSE(hit({-1.01f, 1, 0}, Axis::Forward));
    EXPECT_FALSE(hit({0, 2.01f, 0}, Axis::Forward));
    EXPECT_FALSE(hit({0, 1, 0}, Axis::Back));
    // This ray runs through the centre, but a vertical normal describes no wall.
    EXPECT_FALSE(hit({0, 2, 2}, Axis::Down, Axis::Up));
}

}  // namespace
}  // namespace omvira
