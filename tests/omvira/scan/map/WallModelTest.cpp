/*
 * Feeds planes, obstacle boxes and camera positions to a WallModel and checks the wall segments
 * and blocked floor that come out. Inputs only collect until Rebuild turns them into segments, so
 * the tests go through Rebuilt before they look at walls. Merging and ray hits need no collected
 * state and are tested directly on segments. Wall ends are 2D points whose y is the world's z.
 */
#include "omvira/scan/map/SurfaceGrid.h"
#include "omvira/scan/map/WallModel.h"
#include "support/Near.h"

namespace omvira {
namespace {

class WallModelTest : public testing::Test {
protected:
    /// The wall that comes of it runs from `a` to `b`.
    void AddPlane(const Vector2& a, const Vector2& b, float bottom = 0.2f, float top = 2.0f) {
        const std::vector outline{AtHeight(a, bottom), AtHeight(a, top), AtHeight(b, top), AtHeight(b, bottom)};
        // Perpendicular to the line from a to b and as long as the wall, so it is not a unit
        // vector: (0, 0) to (1, 0) gives (0, 0, -1).
        model.AddPlane(outline, {b.y - a.y, 0.0f, a.x - b.x});
    }

    // The default NotANumber stands for a room without a known direction. The returned list
    // belongs to the model and changes with its next rebuild.
    const std::vector<WallSegment>& Rebuilt(float roomYaw = NotANumber) {
        model.Rebuild(0.0f, roomYaw);
        return model.Segments();
    }

    WallModel model;
};

TEST_F(WallModelTest, APlaneIsAWallWhenItIsLongAndTallOrHigh) {
    // Both this plane and the next are 1 m long and 0.8 m tall, but only this one reaches up to
    // 1.6; the third is tall yet just 0.5 m long.
    AddPlane({0.0f, 0.0f}, {1.0f, 0.0f}, 0.8f, 1.6f);
    AddPlane({0.0f, 1.0f}, {1.0f, 1.0f}, 0.4f, 1.2f);
    AddPlane({0.0f, 2.0f}, {0.5f, 2.0f});
    ASSERT_EQ(Rebuilt().size(), 1u);
    EXPECT_TRUE(model.Changed());
    EXPECT_EQ(model.Segments()[0].bottom, 0.0f);
    EXPECT_FALSE(model.Rebuild(0.0f, NotANumber));

    // An empty batch takes away the planes of before.
    model.BeginPlanes();
    model.EndPlanes();
    EXPECT_TRUE(Rebuilt().empty());
}

TEST_F(WallModelTest, DropsPlanesThatAreNotFiniteOrAbsurd) {
    AddPlane({0.0f, 0.0f}, {NotANumber, 0.0f});
    AddPlane({0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f, Infinity);
    AddPlane({0.0f, 0.0f}, {5000.0f, 0.0f});
    AddPlane({0.0f, 1e9f}, {1.0f, 1e9f});
    model.AddPlane(std::vector{Vector3(), Vector3(0.0f, 2.0f, 0.0f), Axis::Right}, Vector3(NotANumber));
    EXPECT_TRUE(Rebuilt().empty());
}

TEST(WallModel, MergesWallsThatAreNearlyInLine) {
    const WallSegment wall{{0.0f, 0.0f}, {1.0f, 0.0f}};
    // The second wall runs the other way and leaves a gap of 0.4 m, which is bridged; a gap of 0.6
    // m is not.
    EXPECT_NEAR(WallModel::TryMerge(wall, {{2.4f, 0.0f}, {1.4f, 0.0f}}).value().Length(), 2.4f, 1e-5f);
    EXPECT_FALSE(WallModel::TryMerge(wall, {{1.6f, 0.0f}, {2.6f, 0.0f}}));
    EXPECT_FALSE(WallModel::TryMerge(wall, {{0.0f, 0.2f}, {1.0f, 0.2f}}));
    // Crosses the wall at its middle, so only the angle of about 11 degrees keeps them apart.
    EXPECT_FALSE(WallModel::TryMerge(wall, {{0.0f, -0.1f}, {1.0f, 0.1f}}));
}

TEST_F(WallModelTest, SquaresWallsToTheRoomAndClosesTheirCorners) {
    const auto along = [](float degrees) { return XZ(YawRotation(degrees) * Axis::Forward); };
    // 2 m long and 8 degrees off the x axis. Squaring turns it about its middle to run from 0.3 to
    // 2.3, and closing the corner then draws its start to x = 0.
    AddPlane(Vector2(1.3f, 0.0f) - along(98.0f), Vector2(1.3f, 0.0f) + along(98.0f));
    AddPlane({0.0f, 0.3f}, {0.0f, 3.0f});
    AddPlane({2.5f, 0.5f}, {2.5f, 3.0f});
    // 12 degrees is too far off to be squared, so this wall keeps its direction.
    AddPlane({9.0f, 0.0f}, Vector2(9.0f, 0.0f) + along(12.0f));

    const auto& walls = Rebuilt(0.0f);
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_THAT(walls[0].a, IsNear(Vector2(0.0f, 0.0f)));
    EXPECT_THAT(walls[0].b, IsNear(Vector2(2.3f, 0.0f)));
    EXPECT_THAT(walls[1].a, IsNear(Vector2(0.0f, 0.0f)));
    EXPECT_THAT(walls[2].a, IsNear(Vector2(2.5f, 0.5f))) << "too far from its corner";
    EXPECT_THAT(walls[3].Direction(), IsNear(along(12.0f)));
}

TEST_F(WallModelTest, AnObstacleWallOutlivesItsBoxBySixRebuilds) {
    const std::vector<ObstacleVolume> boxes{{.size = {0.1f, 2.0f, 3.0f}, .kind = ObstacleKind::Wall},
                                            {.size = {3.0f, 0.7f, 1.0f}, .kind = ObstacleKind::Table}};
    model.SetObstacleWalls(boxes);
    // Age counts in calls without the box, not in rebuilds: the wall lasts through six and goes
    // with the seventh.
    for (int i = 0; i < 6; ++i) model.SetObstacleWalls({});
    ASSERT_EQ(Rebuilt().size(), 1u);
    // The wall follows the box's longer side, half of 3 m to each side of the centre.
    EXPECT_THAT(model.Segments()[0].b, IsNear(Vector2(0.0f, 1.5f)));
    model.SetObstacleWalls({});
    EXPECT_TRUE(Rebuilt().empty());
}

TEST_F(WallModelTest, BlocksUnconfirmedFloorBehindAWallThatWasSeenFromOneSide) {
    AddPlane({0.0f, 0.0f}, {2.0f, 0.0f});
    Rebuilt();
    const auto isBlocked = [&](float z, float logOdds) {
        SurfaceGrid grid;
        // A grid of one cell, whose column 20 begins at x = 1, the middle of the wall.
        grid.Reset(20, MapCells::CellOf(0.0f, z).y, 1, 1, 0.5f);
        grid.SetCell(0, 0, logOdds, false);
        model.MarkBlocked(grid);
        return grid.IsBlocked(0) && grid.IsWall(0);
    };
    model.NoteCamera({1.0f, -1.0f});
    model.NoteCamera({1.0f, -2.0f});
    // Floor beyond the wall is blocked up to about 3 m behind it, unless its log odds reach the
    // grid's 0.5.
    EXPECT_TRUE(isBlocked(2.9f, 0.2f));
    EXPECT_FALSE(isBlocked(2.9f, 0.5f));
    EXPECT_FALSE(isBlocked(3.1f, 0.2f));
    EXPECT_FALSE(isBlocked(-0.1f, 0.2f));

    // A single position on the far side is enough to lift the block behind the wall.
    model.NoteCamera({1.0f, 1.0f});
    EXPECT_FALSE(isBlocked(2.9f, 0.2f));
    // This cell touches the wall itself, so it is blocked however well its floor is confirmed.
    EXPECT_TRUE(isBlocked(-0.02f, 1.0f));
}

TEST(WallSegment, IsHitBetweenItsEndsAndBelowItsTop) {
    const WallSegment wall{{-1.0f, 2.0f}, {1.0f, 2.0f}, 0.0f, 1.5f};
    EXPECT_EQ(wall.Raycast({{0.0f, 1.0f, 0.0f}, Axis::Forward}), 2.0f);
    EXPECT_FALSE(wall.Raycast({{0.0f, 1.6f, 0.0f}, Axis::Forward}));
    EXPECT_FALSE(wall.Raycast({{1.1f, 1.0f, 0.0f}, Axis::Forward}));
    EXPECT_FALSE(wall.Raycast({{0.0f, 1.0f, 0.0f}, Axis::Back}));
    EXPECT_FALSE(wall.Raycast({{0.0f, 1.0f, 0.0f}, Axis::Right}));
}

}  // namespace
}  // namespace omvira
