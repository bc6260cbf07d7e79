/*
 * Follows obstacles from blocked grid cells to drawn meshes. The clusterer joins neighbouring
 * cells, cuts the group where one box would cover too much free floor, and names each box's kind
 * by its size and flat top. The tracker then carries ids and ages from one set of boxes to the
 * next, and the builders turn boxes and wall segments into a fill and an outline. The clusterer
 * tests paint ideal shapes into a grid and compare the boxes that come back, so sizes are exact
 * only to about a cell.
 */
#include "omvira/model/obstacles/ObstacleClusterer.h"
#include "omvira/model/obstacles/ObstacleMeshBuilder.h"
#include "omvira/model/obstacles/WallMeshBuilder.h"
#include "omvira/scan/map/ObstacleGrid.h"
#include "support/Near.h"

namespace omvira {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class ObstacleClustererTest : public testing::Test {
protected:
    static constexpr float Floor = -1.0f;
    static constexpr int Level = 3;

    ObstacleClustererTest() { Clear(); }

    // With cells of 0.05 m the grid spans 6 m each way, centred on the origin. Shapes must stay
    // within 3 m of it.
    void Clear() { grid.Reset(-60, -60, 120, 120); }

    /// Blocks the cells under a box that stands on the floor.
    void Stand(const Vector2& center, const Vector3& size, float yaw = 0.0f, int levelId = ObstacleGrid::NoLevel) {
        const ObstacleVolume box{.pose = {AtHeight(center, Floor), YawRotation(yaw)}, .size = size};
        // Stands in for the map, which knows how high each level lies. Other ids have no height,
        // so Cluster answers NotANumber for them.
        if (levelId == Level) levelHeight = box.Top();
        for (int i = 0; i < grid.CellCount(); ++i) {
            // Half a cell in from the corner: a cell is blocked if its middle lies in the box.
            const Vector2 cell = grid.CornerOf(i % grid.Width(), i / grid.Width()) + 0.025f;
            if (box.ContainsXZ(AtHeight(cell, 0.0f), 0.0f)) grid.Set(i, box.Top(), 0.8f, levelId);
        }
    }

    std::vector<ObstacleVolume> Cluster(float yaw = 0.0f) {
        std::vector<ObstacleVolume> boxes;
        clusterer.Cluster(
            grid, [&](int id) { return id == Level ? levelHeight : NotANumber; }, Floor, yaw, 0.0, boxes);
        return boxes;
    }

    ObstacleGrid grid;
    ObstacleClusterer clusterer;
    float levelHeight = NotANumber;
};

TEST_F(ObstacleClustererTest, BoxesATurnedThingWhereItStands) {
    Stand({0.5f, -1.0f}, {1.6f, 0.9f, 0.6f}, 30.0f);
    const auto boxes = Cluster();
    ASSERT_THAT(boxes, SizeIs(1));
    EXPECT_THAT(boxes[0].pose.position, IsNear(Vector3(0.5f, Floor, -1.0f), 0.02f));
    EXPECT_THAT(boxes[0].pose.rotation, IsNear(YawRotation(30.0f), 1.0f));
    EXPECT_THAT(boxes[0].size, IsNear(Vector3(1.71f, 0.9f, 0.71f), 0.03f)) << "whole cells, and the padding";
    EXPECT_NEAR(boxes[0].confidence, 0.8f, 1e-3f);
}

TEST_F(ObstacleClustererTest, TellsKindsByTheirSizeAndFlatTop) {
    constexpr int None = ObstacleGrid::NoLevel;
    constexpr int GoneLevel = 9;
    using enum ObstacleKind;
    // A table or seat needs a level at its top: the same 0.8 × 0.5 m thing is Other with no level,
    // or with one whose height is unknown. The rest miss by size: too small, too tall or too wide,
    // or for a wall 0.4 m thick or just 0.8 m long.
    const struct {
        Vector3 size;
        int levelId;
        ObstacleKind kind;
    } cases[] = {{{0.8f, 0.75f, 0.5f}, Level, Table},     {{0.8f, 0.75f, 0.5f}, None, Other},
                 {{0.8f, 0.75f, 0.5f}, GoneLevel, Other}, {{0.5f, 0.75f, 0.5f}, Level, Other},
                 {{0.8f, 1.3f, 0.5f}, Level, Other},      {{0.4f, 0.45f, 0.4f}, Level, Seat},
                 {{1.2f, 0.45f, 0.6f}, Level, Other},     {{1.5f, 2.0f, 0.2f}, None, Wall},
                 {{1.5f, 2.0f, 0.4f}, None, Other},       {{0.2f, 2.0f, 0.8f}, None, Other}};
    for (const auto& thing : cases) {
        Clear();
        Stand({}, thing.size, 0.0f, thing.levelId);
        // The difference of the pointers is the index of the failing case.
        EXPECT_EQ(Cluster().at(0).kind, thing.kind) << &thing - cases;
    }
}

TEST_F(ObstacleClustererTest, IgnoresSpecksFlatThingsAndAFewHighCells) {
    // One row of seven cells, too few to be a thing despite its height of 1 m.
    Stand({-2.025f, 0.025f}, {0.35f, 1.0f, 0.05f});
    Stand({2, 0}, {1.0f, 0.04f, 1.0f});
    EXPECT_THAT(Cluster(), IsEmpty());

    Stand({}, {1.0f, 0.5f, 1.0f});
    // Raises 16 of the block's 400 cells to 1.8 m. So few must not lift the whole box, so its
    // height is not simply the highest cell.
    Stand({}, {0.2f, 1.8f, 0.2f});
    EXPECT_NEAR(Cluster().at(0).size.y, 0.5f, 1e-5f);
}

TEST_F(ObstacleClustererTest, BridgesGapsOfUpToTwoCells) {
    // A gap of 0.1 m is two cells and gets closed; 0.15 m is three and parts the two blocks.
    for (const auto& [gap, count] : {std::pair(0.1f, 1), std::pair(0.15f, 2)}) {
        Clear();
        Stand({}, {0.4f, 1.0f, 0.4f});
        Stand({0.4f + gap, 0.0f}, {0.4f, 1.0f, 0.4f});
        EXPECT_THAT(Cluster(), SizeIs(count));
    }
}

TEST_F(ObstacleClustererTest, CutsWallsThatMeetIntoOneBoxEach) {
    Stand({0.0f, 1.5f}, {3.1f, 2.0f, 0.1f});
    Stand({1.5f, 0.0f}, {0.1f, 2.0f, 3.1f});
    Stand({-1.5f, 0.5f}, {0.1f, 2.0f, 2.1f});
    const auto boxes = Cluster();
    EXPECT_THAT(boxes, SizeIs(3));
    for (const ObstacleVolume& box : boxes) {
        EXPECT_EQ(box.kind, ObstacleKind::Wall);
        // The margin of 1.3 m asks that no box come that near to the middle. The walls start at
        // 1.45 m, while one box around all three would contain it.
        EXPECT_FALSE(box.ContainsXZ({}, 1.3f));
    }
}

TEST_F(ObstacleClustererTest, KeepsAThinWallInOnePieceAtAnyYaw) {
    for (float yaw = 0.0f; yaw < 90.0f; yaw += 5.0f) {
        Clear();
        // Hardly more than one cell thick, so at a slant the blocked cells form a staircase that
        // could easily fall into pieces.
        Stand({0.0f, 0.01f}, {4.0f, 2.0f, 0.07f}, yaw);
        EXPECT_THAT(Cluster(yaw), testing::ElementsAre(testing::Field(&ObstacleVolume::kind, ObstacleKind::Wall)))
            << yaw;
    }
}

TEST_F(ObstacleClustererTest, CutsAnLShapeWhereThatSavesMostArea) {
    for (const float yaw : {0.0f, 45.0f, 90.0f}) {
        Clear();
        Stand({}, {3.0f, 1.0f, 0.6f}, yaw);
        Stand(AxesOf(yaw).ToWorld(1.2f, 1.3f), {0.6f, 1.0f, 2.0f}, yaw);
        const auto boxes = Cluster(yaw);
        ASSERT_THAT(boxes, SizeIs(2)) << yaw;
        // The two arms measure 1.8 and 1.2 m²; whole cells and padding add the rest. A single box
        // around the L would take 3.0 × 2.6 = 7.8 m².
        EXPECT_NEAR(boxes[0].size.x * boxes[0].size.z + boxes[1].size.x * boxes[1].size.z, 3.5f, 0.25f) << yaw;
    }
}

TEST_F(ObstacleClustererTest, LeavesTheFloorFreeInsideARingOfWallsOrCounters) {
    for (const float thickness : {0.1f, 0.2f, 0.6f}) {
        for (float yaw = 0.0f; yaw < 90.0f; yaw += 10.0f) {
            SCOPED_TRACE(testing::Message() << thickness << " m thick, turned by " << yaw);
            Clear();
            for (const float side : {yaw, yaw + 90.0f, yaw + 180.0f, yaw + 270.0f}) {
                // Moves each side in by half its thickness, so that the ring's outer faces lie 2 m
                // from the middle whatever the thickness.
                Stand(AxesOf(side).ToWorld(0.0f, 2.0f - thickness * 0.5f), {4.0f, 2.0f, thickness}, side);
            }
            // A block that bulges out of one side, so that the ring is not perfectly regular.
            Stand(AxesOf(yaw).ToWorld(0.5f, 2.1f), {0.3f, 2.0f, 0.3f}, yaw);
            const auto boxes = Cluster(yaw);
            const auto isBoxed = [&](float x, float z) {
                const Vector3 point = AtHeight(AxesOf(yaw).ToWorld(x, z), 0.0f);
                return std::any_of(boxes.begin(), boxes.end(), [&](auto& box) { return box.ContainsXZ(point, 0.0f); });
            };
            // Walks a cross and a diagonal through the free middle, which reaches 1.4 m out even
            // for the thickest ring, and at double the pace the middle of the walls at 1.95 m.
            for (float along = -0.8f; along < 0.85f; along += 0.05f) {
                EXPECT_FALSE(isBoxed(along, 0.0f) || isBoxed(0.0f, along) || isBoxed(along, along)) << along;
                EXPECT_TRUE(isBoxed(along * 2.0f, 1.95f) && isBoxed(-1.95f, along * 2.0f)) << along;
            }
        }
    }
}

TEST(ObstacleTracker, KeepsIdsWhileBoxesStayNearAndPosesWhileTheyOnlyJitter) {
    ObstacleTracker tracker;
    const auto see = [&](float x, float yaw, double time) {
        std::vector<ObstacleVolume> boxes{{.pose = {{x, 0.0f, 0.0f}, YawRotation(yaw)}, .size = {1, 1, 1}}};
        tracker.Track(boxes, time);
        return std::tuple(boxes[0].id, boxes[0].pose.position.x, boxes[0].age);
    };
    // Starts at a huge time on purpose: near 1e8 a float moves in steps of 8 seconds, so ages stay
    // right only if the times are subtracted as doubles.
    EXPECT_EQ(see(0.0f, 0.0f, 1e8), std::tuple(1, 0.0f, 0.0f));
    // 3 cm and 2° count as jitter: the box keeps its old pose but grows older.
    EXPECT_EQ(see(0.03f, 2.0f, 1e8 + 0.5), std::tuple(1, 0.0f, 0.5f));
    // The same 3 cm with a turn of 8° is a real change, so the whole new pose is taken.
    EXPECT_EQ(see(0.03f, 8.0f, 1e8 + 1.0), std::tuple(1, 0.03f, 1.0f));
    EXPECT_EQ(see(0.13f, 8.0f, 1e8 + 2.0), std::tuple(1, 0.13f, 2.0f));
    // A jump of 0.4 m makes it another thing. Going back does not revive id 1 either, as it was
    // given up when no box matched it.
    EXPECT_EQ(see(0.53f, 8.0f, 1e8 + 3.0), std::tuple(2, 0.53f, 0.0f));
    EXPECT_EQ(see(0.13f, 8.0f, 1e8 + 4.0), std::tuple(3, 0.13f, 0.0f));
    tracker.Reset();
    EXPECT_EQ(see(0.13f, 8.0f, 0.0), std::tuple(1, 0.13f, 0.0f));
}

TEST(ObstacleTracker, PassesAnIdOnOnlyOnce) {
    ObstacleTracker tracker;
    std::vector<ObstacleVolume> boxes(1);
    tracker.Track(boxes, 0.0);
    boxes.assign(2, {});
    tracker.Track(boxes, 1.0);
    // Both boxes lie where the first one was. One inherits its id, the other gets a new one.
    EXPECT_EQ(std::pair(boxes[0].id, boxes[1].id), std::pair(1, 2));
}

TEST(ObstacleMeshBuilder, DrawsFiveOutwardFacesAndTwelveBars) {
    const ObstacleVolume box{.pose = {{1, 2, 3}, YawRotation(90.0f)}, .size = {2.0f, 1.0f, 0.5f}};
    ObstacleMeshData data;
    ObstacleMeshBuilder::Build({&box, 1}, data);
    EXPECT_THAT(data.fill.vertices, SizeIs(20));
    // The quarter turn lays the 2 m side along Z, so the corner is 1 + 0.25 and 3 + 1, and the top
    // is at 2 + 1 because the pose marks the foot.
    EXPECT_THAT(data.fill.vertices, Contains(IsNear(Vector3(1.25f, 3.0f, 4.0f))));
    EXPECT_THAT(data.outline.vertices, SizeIs(192));
    for (const Vector3& vertex : data.outline.vertices) {
        // Bar corners lie between 7 and 7.2 mm from a corner of the box, as 5 mm along each of two
        // axes would give: √50 ≈ 7.07.
        EXPECT_THAT(data.fill.vertices, Contains(IsNear(vertex, 0.0072f)));
        EXPECT_THAT(data.fill.vertices, testing::Not(Contains(IsNear(vertex, 0.007f))));
    }
    data.fill.RecalculateNormals();
    for (size_t i = 0; i < data.fill.vertices.size(); ++i) {
        // Measured from the middle of the box, a face wound the wrong way would give a negative
        // product.
        EXPECT_GT(Dot(data.fill.normals[i], data.fill.vertices[i] - Vector3(1.0f, 2.5f, 3.0f)), 0.0f);
    }
}

TEST(WallMeshBuilder, CapsTallWallsAndSkipsEmptyOnes) {
    // The first wall is half a millimetre long and the second has no height, so neither is drawn.
    // The third runs from -1 to 2 but is drawn up to 1.4, which is 2.4 m above its foot.
    const WallSegment walls[] = {{{0, 0}, {0.0005f, 0.0f}, 0, 2}, {{0, 0}, {4, 0}, 1, 1}, {{0, 1}, {4, 1}, -1, 2}};
    ObstacleMeshData data;
    WallMeshBuilder::Build(walls, data);
    EXPECT_THAT(data.fill.vertices, testing::ElementsAre(IsNear(Vector3(0, -1, 1)), IsNear(Vector3(0, 1.4f, 1)),
                                                         IsNear(Vector3(4, 1.4f, 1)), IsNear(Vector3(4, -1, 1))));
    EXPECT_THAT(data.outline.vertices, SizeIs(64));
}

}  // namespace
}  // namespace omvira
