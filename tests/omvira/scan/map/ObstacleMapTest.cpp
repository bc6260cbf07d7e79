/*
 * Checks how obstacles gather in cells over time, reach other grids, are tested as boxes and are
 * crossed by rays. A frame is opened with a time and closed again; the hits and floor sightings
 * between the two are votes on a cell. Cells are 5 cm wide. The obstacle map tests run twice, with
 * the clock starting at zero and at a very large value.
 */
#include <utility>

#include "omvira/scan/map/GridRay.h"
#include "omvira/scan/map/ObstacleGrid.h"
#include "omvira/scan/map/ObstacleMap.h"
#include "omvira/scan/map/ObstacleVolume.h"
#include "omvira/scan/map/SurfaceGrid.h"
#include "support/Near.h"

namespace omvira {
namespace {

constexpr Vector2Int Cell(-3, 40);

/// The parameter is the scan clock's start: a camera's clock counts from when the phone was switched on.
class ObstacleMapTest : public testing::TestWithParam<double> {
protected:
    void Hit(double seconds, float y = 0.7f) {
        map.BeginFrame(GetParam() + seconds, 1.0f);
        // The lower hit comes first: the frame must keep the higher one as the top and still add
        // 0.25 only once.
        map.AddHit(Cell, y - 0.3f);
        map.AddHit(Cell, y);
        map.EndFrame();
    }

    void SeeFloor(double seconds) {
        map.BeginFrame(GetParam() + seconds, 1.0f);
        map.AddFloorSeen(Cell);
        map.EndFrame();
    }

    ObstacleMap map;
};

// At 1.7e9 a float moves in steps of 128, so seconds kept as float would lose the intervals used
// here.
INSTANTIATE_TEST_SUITE_P(Uptime, ObstacleMapTest, testing::Values(0.0, 1.7e9));

TEST_P(ObstacleMapTest, BlocksOnlyWhatStaysAndClearsItWhenTheFloorIsSeenLater) {
    // Time decides, not the number of hits: four within 1.4 s do not block, whereas three over 2 s
    // do in the test of both grids.
    for (const double seconds : {0.0, 0.5, 1.0, 1.4}) Hit(seconds);
    EXPECT_FALSE(map.IsBlocked(Cell));
    Hit(1.6);
    EXPECT_TRUE(map.IsBlocked(Cell));
    EXPECT_FLOAT_EQ(map.LogOddsOf(Cell), 1.25f);

    SeeFloor(2.0);
    EXPECT_TRUE(map.IsBlocked(Cell));
    SeeFloor(2.2);
    EXPECT_FALSE(map.IsBlocked(Cell));
    EXPECT_TRUE(std::isnan(map.TopOf(Cell)));
    EXPECT_EQ(map.Version(), 2);

    SeeFloor(2.4);
    Hit(2.6);
    EXPECT_FLOAT_EQ(map.LogOddsOf(Cell), 0.25f) << "a hit forgets negative evidence";
}

TEST_P(ObstacleMapTest, ATopRisesOnThreeAgreeingSightingsAndSinksSlowly) {
    // 0.80, 0.85 and 0.82 agree, and the top takes the lowest of them; 0.95 stands alone. The
    // lower sighting at the end pulls it down by just 2 cm.
    for (const float y : {0.70f, 0.95f, 0.80f, 0.85f}) Hit(0.0, y);
    EXPECT_FLOAT_EQ(map.TopOf(Cell), 0.70f);
    Hit(0.0, 0.82f);
    EXPECT_FLOAT_EQ(map.TopOf(Cell), 0.80f);
    Hit(0.0, 0.4f);
    EXPECT_FLOAT_EQ(map.TopOf(Cell), 0.78f);
}

TEST_P(ObstacleMapTest, WeakEvidenceFadesAndFreesItsChunk) {
    SeeFloor(0.0);
    EXPECT_TRUE(map.IsEmpty());
    Hit(0.0);
    map.DecayWeak();
    EXPECT_FLOAT_EQ(map.LogOddsOf(Cell), 0.25f) << "it was just voted on";
    EXPECT_TRUE(map.MayHaveObstacles(Cell));

    for (int i = 0; i < 4; ++i) map.DecayWeak();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.MayHaveObstacles(Cell));
}

TEST_P(ObstacleMapTest, BlockedCellsReachBothGrids) {
    for (const double seconds : {0.0, 1.0, 2.0}) Hit(seconds);
    ObstacleGrid grid;
    grid.Reset(-4, 40, 2, 1);
    map.CopyTo(grid);
    EXPECT_TRUE(!grid.IsBlockedAt(0, 0) && grid.IsBlockedAt(1, 0) && !grid.IsBlockedAt(2, 0));
    EXPECT_FLOAT_EQ(grid.ConfidenceAt(1), 0.55f / 1.8f);

    SurfaceGrid floor;
    // The grid begins at (-2, 41), diagonally next to the obstacle's cell, which is outside. That
    // neighbour is marked all the same, but the cell after it is not.
    floor.Reset(-2, 41, 2, 1, 0.5f);
    map.MarkBlocked(floor);
    EXPECT_TRUE(floor.IsBlocked(0) && !floor.IsBlocked(1));
}

TEST(ObstacleVolume, IsTestedInItsOwnAxes) {
    // Turned by 90 degrees, the box's width of 1 lies along world z, from 1.5 to 2.5, and its
    // depth of 0.5 along x. The pose is at the base, so the box reaches up to 0.7.
    const ObstacleVolume box{.pose = {{0.0f, 0.0f, 2.0f}, YawRotation(90.0f)}, .size = {1.0f, 0.7f, 0.5f}};
    EXPECT_TRUE(box.ContainsXZ({0.0f, 9.0f, 2.45f}, 0.0f));
    EXPECT_FALSE(box.ContainsXZ({0.45f, 0.0f, 2.0f}, 0.0f));
    EXPECT_NEAR(box.Raycast({{0.0f, 0.3f, 0.0f}, Axis::Forward}).value(), 1.5f, 1e-5f);
    EXPECT_EQ(box.Raycast({{0.0f, 0.3f, 2.0f}, Axis::Up}), 0.0f);
    EXPECT_FALSE(box.Raycast({{0.0f, 0.8f, 0.0f}, Axis::Forward}));
    EXPECT_FALSE(box.Raycast({{0.0f, 0.3f, 0.0f}, Axis::Back}));
}

TEST(GridRay, WalksFromTheOriginsCellToTheEnds) {
    const auto cellsOf = [](const Vector2& origin, const Vector2& end) {
        std::vector<Vector2Int> cells;
        float reached = 0.0f;
        GridRay walk = GridRay::Start(origin, end);
        while (const auto step = walk.Next()) {
            cells.push_back(step->cell);
            EXPECT_EQ(step->enter, std::exchange(reached, step->exit));
        }
        EXPECT_EQ(reached, 1.0f);
        return cells;
    };
    using Cells = std::vector<Vector2Int>;
    EXPECT_EQ(cellsOf({0.025f, 0.025f}, {0.175f, 0.025f}), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    // This ray crosses a cell corner exactly. The walk still takes one border at a time, y first.
    EXPECT_EQ(cellsOf({0.025f, 0.025f}, {-0.025f, -0.025f}), (Cells{{0, 0}, {0, -1}, {-1, -1}}));
    EXPECT_EQ(cellsOf({0.06f, 0.06f}, {0.06f, 0.06f}), (Cells{{1, 1}}));
}

}  // namespace
}  // namespace omvira
