/*
 * Builds a room model from a hand-filled surface map and reads it back from a sink that records
 * each call. The fixture votes cells into levels and adds hits as obstacle evidence; a rebuild
 * then boxes the obstacles, cuts the floor around them and sends on what changed. The builder
 * carries state between rebuilds, such as the shapes drawn, the room's axes and the levels still
 * waiting, so the order of calls within a test matters. Places are given in the room's axes and
 * turned into the map's on the way in.
 */
#include "omvira/geometry/PolygonMath.h"
#include "omvira/model/RoomModelBuilder.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "support/Near.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct RecordingSink : IRoomModelSink {
    bool wantsOccluders = true;
    std::vector<int> shownIds;
    std::map<int, SurfaceMeshData> meshes;
    std::map<int, LevelPlacement> placements;
    // Left empty when nothing was sent, which differs from a mesh that was sent without vertices.
    std::optional<ObstacleMeshData> obstacles;
    std::optional<ObstacleMeshData> walls;
    // Starts as no number, so that a floor height of 0 must really have been sent.
    float wallFloor = NotANumber;
    std::vector<int> kept;

    [[nodiscard]] bool WantsOccluders() const override { return wantsOccluders; }
    void Show(int levelId, const SurfaceMeshData& data) override {
        shownIds.push_back(levelId);
        meshes[levelId] = data;
    }
    void Place(int levelId, const LevelPlacement& placement) override { placements[levelId] = placement; }
    void ShowObstacles(const ObstacleMeshData& data) override { obstacles = data; }
    void ShowWalls(const ObstacleMeshData& data, float floorHeight) override {
        walls = data;
        wallFloor = floorHeight;
    }
    void Keep(std::span<const int> levelIds) override { kept.assign(levelIds.begin(), levelIds.end()); }
};

/// A room of 6 m × 4 m, turned against the map's axes. Places are given in the room's own axes.
class RoomModelBuilderTest : public testing::Test {
protected:
    static constexpr float Yaw = 20.0f;
    static constexpr float Floor = -1.4f;

    static Vector2 InMap(const Vector2& place) { return AxesOf(Yaw).ToWorld(place.x, place.y); }

    template <class Visit>
    static void ForEachCell(const Vector2& center, const Vector2& size, Visit visit) {
        for (int z = -80; z < 80; ++z) {
            for (int x = -80; x < 80; ++x) {
                // Turns each cell's centre back into the room's axes, so the rectangle lies square
                // to the room while its edge runs in steps through the map's cells.
                const Vector2 offset = glm::abs(AxesOf(Yaw).ToLocal(MapCells::CenterOf({x, z})) - center);
                if (offset.x < size.x / 2 && offset.y < size.y / 2) visit(Vector2Int(x, z));
            }
        }
    }

    SurfaceLevel& AddSurface(float aboveFloor, const Vector2& center, const Vector2& size) {
        SurfaceLevel& level = map.EnsureLevel(Floor + aboveFloor);
        ForEachCell(center, size, [&](const Vector2Int& cell) { level.ApplyVote(cell, true, 1.0f); });
        return level;
    }

    SurfaceLevel& AddFloor() {
        SurfaceLevel& floor = AddSurface(0.0f, {}, {6, 4});
        map.SetFloor(floor.Id());
        return floor;
    }

    void AddObstacle(float height, const Vector2& center, const Vector2& size) {
        // Obstacles need evidence that builds up, so each cell is hit three times in each of five
        // frames, a second apart. Hits belong between BeginFrame and EndFrame.
        for (int second = 0; second < 5; ++second) {
            map.Obstacles().BeginFrame(second, 1.0f);
            ForEachCell(center, size, [&](const Vector2Int& cell) {
                for (int hit = 0; hit < 3; ++hit) map.Obstacles().AddHit(cell, Floor + height);
            });
            map.Obstacles().EndFrame();
        }
    }

    const RecordingSink& Rebuild(bool all) {
        // Empties the recording, so it holds what this one rebuild sent. The reference returned is
        // to the same sink, and the next call overwrites it.
        sink = {};
        builder.Rebuild(map, 0.5f, all, &sink);
        return sink;
    }

    void Finish() {
        // The first pass gives the builder shapes to find the room's yaw from; the second draws
        // them again along the settled axes.
        Rebuild(true);
        builder.SettleAxes();
        Rebuild(true);
    }

    [[nodiscard]] bool Covers(const SurfaceLevel& level, const Vector2& place) const {
        // The level must have been drawn and not hidden, as there is no shape to dereference
        // otherwise.
        return PolygonMath::Contains(builder.ShapeOf(level.Id())->loops, InMap(place));
    }

    RoomSurfaceMap map;
    RoomModelBuilder builder;
    RecordingSink sink;
};

TEST_F(RoomModelBuilderTest, DrawsNothingOfAnEmptyMap) {
    Rebuild(true);
    EXPECT_THAT(sink.shownIds, IsEmpty());
    EXPECT_THAT(sink.kept, IsEmpty());
    // Walls are sent even for an empty map, with 0 in place of the missing floor height.
    EXPECT_EQ(sink.wallFloor, 0.0f);
    EXPECT_FALSE(builder.DrawnFloor());
}

TEST_F(RoomModelBuilderTest, ModelsAFurnishedRoomAsItIs) {
    const SurfaceLevel& floor = AddFloor();
    const SurfaceLevel& table = AddSurface(0.74f, {1.0f, 0.5f}, {1.6f, 0.8f});
    AddObstacle(1.8f, {-1.5f, -0.5f}, {0.6f, 1.0f});
    Finish();

    EXPECT_NEAR(builder.RoomYaw(), Yaw, 2.0f);
    EXPECT_EQ(builder.DrawnFloor(), Floor);
    EXPECT_EQ(builder.SurfaceCount(), 2);
    // The room's 6 × 4 m less the 0.6 m² under the cupboard-high obstacle. The table takes 1.28 m²
    // from the floor but adds the same as a surface of its own.
    EXPECT_NEAR(builder.SurfaceArea(), 24.0f - 0.6f, 0.5f);
    EXPECT_TRUE(Covers(floor, {-2.9f, 1.9f}));
    EXPECT_FALSE(Covers(floor, {1.0f, 0.5f}) || Covers(floor, {-1.5f, -0.5f}));
    EXPECT_NEAR(sink.meshes[table.Id()].FillArea(), 1.28f, 0.1f);
    EXPECT_THAT(sink.meshes[table.Id()].occluder.vertices, testing::Not(IsEmpty()));
    // The raised table gets a mesh that hides what is behind it, the floor none.
    EXPECT_THAT(sink.meshes[floor.Id()].occluder.vertices, IsEmpty());
    EXPECT_TRUE(sink.placements[floor.Id()].wholeFloor);
    EXPECT_FALSE(sink.placements[table.Id()].wholeFloor);
    EXPECT_THAT(sink.kept, ElementsAre(floor.Id(), table.Id()));

    // No hits were added for the table: its box comes from the level itself.
    ASSERT_THAT(map.Volumes(), SizeIs(2));
    for (const ObstacleVolume& box : map.Volumes()) {
        const bool isTable = box.kind == ObstacleKind::Table;
        EXPECT_THAT(XZ(box.pose.position), IsNear(InMap(isTable ? Vector2(1.0f, 0.5f) : Vector2(-1.5f, -0.5f)), 0.03f));
        EXPECT_NEAR(box.size.y, isTable ? 0.74f : 1.8f, 1e-3f);
    }
}

TEST_F(RoomModelBuilderTest, RedrawsDirtyLevelsInTurnAndEachTimeTheFloor) {
    const int floor = AddFloor().Id();
    std::vector<int> ids;
    for (const float height : {0.5f, 0.7f, 0.9f, 1.1f, 1.3f}) ids.push_back(AddSurface(height, {}, {0.5f, 0.5f}).Id());

    // Two raised levels per rebuild, lowest id first, and then the floor, whose cut-outs depend on
    // them.
    EXPECT_THAT(Rebuild(false).shownIds, ElementsAre(ids[0], ids[1], floor));
    EXPECT_EQ(builder.Redrawn(), 3);
    EXPECT_EQ(RoomModelBuilder::Waiting(map), 3);
    // Already drawn, so it queues up behind those still waiting instead of going first.
    map.FindLevel(ids[0])->MarkDirty();
    EXPECT_THAT(Rebuild(false).shownIds, ElementsAre(ids[2], ids[3], floor));
    EXPECT_THAT(Rebuild(false).shownIds, ElementsAre(ids[4], ids[0], floor));
    EXPECT_THAT(Rebuild(false).shownIds, IsEmpty());
    // Placing is not rationed: each level gets its placement even in a rebuild that draws none.
    EXPECT_THAT(sink.placements, SizeIs(6));
    EXPECT_THAT(Rebuild(true).shownIds, SizeIs(6));
}

TEST_F(RoomModelBuilderTest, SendsBoxesAndRedrawsTheFloorOnlyWhenObstaclesChange) {
    const int floor = AddFloor().Id();
    Finish();
    AddObstacle(1.0f, {}, {0.5f, 0.5f});
    // The floor's own cells did not change, but the new box has to be cut out of it.
    EXPECT_THAT(Rebuild(false).shownIds, ElementsAre(floor));
    EXPECT_THAT(sink.obstacles.value().fill.vertices, SizeIs(20));
    // The left side rebuilds before the right side reads the sink, so both look at the same quiet
    // rebuild.
    EXPECT_FALSE(Rebuild(false).obstacles || sink.walls);

    map.SetDetectObstacles(false);
    // An empty mesh is sent rather than nothing, as the sink would otherwise go on showing the old
    // box.
    EXPECT_THAT(Rebuild(false).obstacles.value().fill.vertices, IsEmpty());
    EXPECT_TRUE(builder.ObstaclesChanged());
}

TEST_F(RoomModelBuilderTest, DrawsAWallLikeBoxAsAWallOnlyWhileWallsAreDetected) {
    AddFloor();
    AddObstacle(2.2f, {0.0f, 2.05f}, {4.0f, 0.1f});
    Finish();
    EXPECT_THAT(sink.obstacles.value().fill.vertices, IsEmpty());
    // One quad for the wall and no box: the same evidence is not drawn twice.
    EXPECT_THAT(sink.walls.value().fill.vertices, SizeIs(4));
    EXPECT_EQ(sink.wallFloor, Floor);

    map.SetDetectWalls(false);
    // No longer a wall, it comes back as a box with its five faces, and an empty mesh takes the
    // wall away.
    EXPECT_THAT(Rebuild(false).obstacles.value().fill.vertices, SizeIs(20));
    EXPECT_THAT(sink.walls.value().fill.vertices, IsEmpty());
    EXPECT_TRUE(builder.WallsChanged());
}

TEST_F(RoomModelBuilderTest, DoesNotBoxAStageNorCutItOutOfTheFloorButWhatStandsOnIt) {
    const SurfaceLevel& floor = AddFloor();
    const SurfaceLevel& stage = AddSurface(0.3f, {}, {2, 2});
    AddObstacle(1.2f, {}, {0.4f, 0.4f});
    // Hits at the stage's own height, as its surface would give. They must not become a box.
    AddObstacle(0.3f, {0.7f, 0.0f}, {0.4f, 1.6f});
    Finish();
    ASSERT_THAT(map.Volumes(), SizeIs(1));
    // Narrower than 0.6 m means that the box holds what stands on the stage, not the stage's 2 m.
    EXPECT_LT(map.Volumes()[0].size.x, 0.6f);

    // The floor runs on under the stage, as water would; only what stands on it is cut out, and not its 4 m².
    EXPECT_TRUE(Covers(floor, {-0.6f, 0.6f}));
    EXPECT_FALSE(Covers(floor, {0.0f, 0.0f}));
    // With the stage cut out, at most 20 of the 24 m² would remain.
    EXPECT_GT(floor.ShownArea(), 22.0f);
    EXPECT_GT(stage.ShownArea(), 3.0f);
}

TEST_F(RoomModelBuilderTest, GivesUpBoxingEvidenceThatIsSpreadTooWide) {
    AddFloor();
    AddObstacle(1.0f, {}, {0.5f, 0.5f});
    map.Obstacles().BeginFrame(9.0, 1.0f);
    // Cells more than a thousand away on both axes, so one grid around both groups would need over
    // a million cells. Then nothing is boxed, not even the thing nearby.
    for (int hit = 0; hit < 3; ++hit) map.Obstacles().AddHit({1100, 1100}, 0.0f);
    map.Obstacles().EndFrame();
    Rebuild(true);
    EXPECT_THAT(map.Volumes(), IsEmpty());
}

TEST_F(RoomModelBuilderTest, ForgetsTheShapesOfLevelsThatAreHiddenOrGone) {
    const int floor = AddFloor().Id();
    SurfaceLevel& table = AddSurface(0.74f, {}, {1, 1});
    // A rebuild without a sink still works out shapes and areas.
    builder.Rebuild(map, 0.5f, true, nullptr);
    EXPECT_GT(table.ShownArea(), 0.9f);

    table.SetGhost(true);
    // The lookup throws if the level was not shown, so this also demands that an empty mesh be
    // sent for the hidden level.
    EXPECT_THAT(Rebuild(true).meshes.at(table.Id()).fill.vertices, IsEmpty());
    EXPECT_EQ(table.ShownArea(), 0.0f);
    EXPECT_FALSE(builder.ShapeOf(table.Id()));

    map.Clear();
    // Forgetting does not wait for a full rebuild.
    Rebuild(false);
    EXPECT_FALSE(builder.ShapeOf(floor));
}

TEST_F(RoomModelBuilderTest, StartsAfreshAfterAReset) {
    const int floor = AddFloor().Id();
    AddObstacle(1.0f, {}, {0.5f, 0.5f});
    Finish();
    builder.Reset();
    EXPECT_FALSE(builder.ShapeOf(floor) || builder.DrawnFloor() || builder.Axes().IsFrozen() ||
                 builder.Axes().HasYaw());
    // The map has not changed since it was last drawn; the floor comes again because the builder
    // no longer knows of it.
    EXPECT_THAT(Rebuild(false).shownIds, ElementsAre(floor));
}

}  // namespace
}  // namespace omvira
