/*
 * Checks which point or pose the active AR surface gives for a spot on the screen when several
 * detected planes lie behind it. Both helpers project a world point to the screen and query the
 * surface there, so a test names the spot it looks at and compares what comes back.
 */
#include "omvira/placement/IPlacementSurface.h"
#include "omvira/placement/IWallPlacementSurface.h"
#include "support/WiredSession.h"

namespace omvira {
namespace {

using testing::Optional;

/// A table top that the phone has seen as two planes at slightly different heights, with a wall plane that stands
/// between the phone and the table.
class ARPlacement : public WiredSession {
protected:
    ARPlacement() {
        provider.AddPlane({{0.0f, 0.74f, 4.0f}, {}}, ar::PlaneAlignment::HorizontalUp);
        provider.AddPlane({{3.0f, 0.76f, 4.0f}, {}}, ar::PlaneAlignment::HorizontalUp);
        // The turn of -90 degrees stands the plane upright at z = 2.5, facing back towards the
        // phone.
        provider.AddPlane({{-2.5f, 1.5f, 2.5f}, Euler(-90.0f, 0.0f, 0.0f)}, ar::PlaneAlignment::Vertical);
        StartOnPhone();
    }

    [[nodiscard]] std::optional<Vector3> FloorPoint(const Vector3& worldPoint) const {
        const std::optional<Pose> pose = manager->ActiveSurface()->TryGetPose(OnScreen(worldPoint));
        return pose ? std::optional(pose->position) : std::nullopt;
    }

    [[nodiscard]] std::optional<Pose> WallPose(const Vector3& worldPoint) const {
        // The cast to a reference throws std::bad_cast if the active surface cannot hold wall
        // objects.
        return dynamic_cast<IWallPlacementSurface&>(*manager->ActiveSurface()).TryGetWallPose(OnScreen(worldPoint));
    }
};

TEST_F(ARPlacement, EveryPlaneOfOneTableTopGivesTheHeightOfTheSurface) {
    EXPECT_THAT(FloorPoint({-1.0f, 0.74f, 4.0f}), Optional(IsNear(Vector3(-1.0f, 0.74f, 4.0f), 0.001f)));
    // The spot is on the plane at 0.76, but the answer has the first plane's height of 0.74.
    EXPECT_THAT(FloorPoint({4.0f, 0.76f, 4.0f}), Optional(IsNear(Vector3(4.0f, 0.74f, 4.0f), 0.001f)));
    EXPECT_FALSE(FloorPoint({0.0f, 0.0f, 1.0f}));
}

TEST_F(ARPlacement, AWallPlaneInFrontOfTheTableGivesWayToTheTableAndHoldsWallObjects) {
    const Vector3 behindTheWall{-1.5f, 0.74f, 4.0f};
    // Follows the line of sight from the eye at height 1.5 to where it crosses the wall, 2.5 / 4
    // of the way: (-0.9375, 1.025, 2.5).
    const Vector3 onTheWall = Vector3(0.0f, 1.5f, 0.0f) + (behindTheWall - Vector3(0.0f, 1.5f, 0.0f)) * (2.5f / 4.0f);

    EXPECT_THAT(FloorPoint(behindTheWall), Optional(IsNear(behindTheWall, 0.001f)));
    const std::optional<Pose> wall = WallPose(behindTheWall);
    ASSERT_TRUE(wall);
    EXPECT_THAT(wall->position, IsNear(onTheWall, 0.001f));
    EXPECT_THAT(wall->Forward(), IsNear(Axis::Back));
    EXPECT_THAT(wall->Up(), IsNear(Axis::Up));
    // This line of sight crosses z = 2.5 at x = 0.9375, beside the wall plane.
    EXPECT_FALSE(WallPose({1.5f, 0.74f, 4.0f}));
}

}  // namespace
}  // namespace omvira
