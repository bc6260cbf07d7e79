/*
 * Runs the whole surface map on frames of points and on planes, and checks the levels, floor,
 * obstacles, boxes and ray casts that come out. Some tests scan a box room; others place a few
 * points by hand so that a ray passes a chosen cell. A point can vote for the level it lies on and
 * against one that its ray passes through. Merging, pruning and the effects of a new floor come
 * with the next integrated frame, which is why many tests add an idle one before they look.
 */
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "support/BoxRoom.h"
#include "support/LevelCells.h"
#include "support/Near.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector3 Eye(0.0f, 1.5f, 0.0f);

ScanFrame FrameOf(std::initializer_list<Vector3> points, bool facesUp = true) {
    ScanFrame frame;
    frame.Reset(Eye, true);
    for (const Vector3& point : points) frame.Add(point, facesUp);
    return frame;
}

std::vector<Vector2> SquareAround(const Vector2& center, float half) {
    return {center - half, center + Vector2(half, -half), center + half, center + Vector2(-half, half)};
}

class RoomSurfaceMapTest : public testing::Test {
protected:
    /// Looks ahead and down, swaying to both sides, for that many frames.
    void Scan(BoxRoom& room, int frames) {
        for (int i = 0; i < frames; ++i) map.Integrate(room.See(Eye, static_cast<float>(i % 5 - 2) * 10.0f, 40.0f));
    }

    /// A frame whose only point counts for nothing.
    void Idle(int frames) {
        // The one point is needed: a frame left without usable points is not counted at all.
        for (int i = 0; i < frames; ++i) map.Integrate(FrameOf({Eye}));
    }

    SurfaceLevel& AddShownLevel(float height, float area) {
        SurfaceLevel& level = map.EnsureLevel(height);
        ConfirmArea(level, area);
        ShowOccupied(level);
        return level;
    }

    SurfaceLevel& AddFloor() {
        SurfaceLevel& level = AddShownLevel(0.0f, 3.0f);
        map.SetFloor(level.Id());
        return level;
    }

    RoomSurfaceMap map;
    std::vector<int> removed;
    Subscription watch = map.LevelRemoved.Subscribe([this](int id) { removed.push_back(id); });
};

TEST_F(RoomSurfaceMapTest, MapsAFloorAndACupboardAndForgetsTheCupboardWhenItIsCarriedOff) {
    BoxRoom room{.floorHeight = 0.033f};
    room.AddBox({0.5f, 1.3f}, {0.8f, 0.74f, 0.6f});
    Scan(room, 40);

    ASSERT_TRUE(map.Floor().IsTrusted());
    EXPECT_NEAR(map.Floor().Height(), 0.033f, 0.003f);
    ASSERT_EQ(map.Levels().size(), 2u);
    // A floor at 0.033 and a cupboard of 0.74 put the top at 0.773; 0.8 by 0.6 gives the 0.48 m²
    // below.
    const SurfaceLevel* top = map.NearestLevel(0.773f, 0.003f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->ConfirmedArea(), 0.48f, 0.1f);
    const Vector2Int middle = MapCells::CellOf(0.5f, 1.3f);
    EXPECT_TRUE(map.Obstacles().IsBlocked(middle));
    EXPECT_NEAR(map.Obstacles().TopOf(middle), 0.773f, 0.01f);
    EXPECT_FALSE(map.Obstacles().IsBlocked(MapCells::CellOf(-0.2f, 1.3f)));

    room.boxes.clear();
    // `top` is read after this scan, so the level has to outlive it with its cells carved. An
    // empty level is removed only after a wait.
    Scan(room, 40);
    EXPECT_EQ(top->GetState(middle), CellState::Carved);
    EXPECT_LT(top->ConfirmedArea(), 0.05f);
    EXPECT_EQ(map.Obstacles().BlockedCount(), 0);
}

TEST_F(RoomSurfaceMapTest, FollowsDepthDownFromAFloorThatWasOnlyAStage) {
    BoxRoom room;
    room.AddBox({0.0f, 0.0f}, {20.0f, 0.25f, 20.0f});
    Scan(room, 30);
    ASSERT_TRUE(map.Floor().IsTrusted());
    EXPECT_NEAR(map.Floor().Height(), 0.25f, 0.005f);

    room.boxes.clear();
    // Turned by 180 degrees, the camera sees floor where the first scan never looked, so the lower
    // level can grow without the stage's cells being carved first.
    for (int i = 0; i < 40; ++i) map.Integrate(room.See(Eye, 180.0f, 40.0f));
    EXPECT_TRUE(map.Floor().IsTrusted());
    EXPECT_NEAR(map.Floor().Height(), 0.0f, 0.005f);
}

TEST_F(RoomSurfaceMapTest, ACellChangesOnceAFrameAndHitsWinTies) {
    const SurfaceLevel& table = map.EnsureLevel(0.75f);
    const Vector3 on(0.02f, 0.75f, 1.02f);
    // Lies on the same line of sight at a height of 0.15, so its ray passes the table's level in
    // the very cell that `on` hits.
    const Vector3 beyond = Eye + (on - Eye) * 1.8f;
    const auto changeBy = [&](const ScanFrame& frame) {
        const float before = table.GetLogOdds(MapCells::CellOf(on));
        map.Integrate(frame);
        return table.GetLogOdds(MapCells::CellOf(on)) - before;
    };
    // Two hits and two passes are a tie and give one vote for, 0.2. One hit against two passes
    // gives one vote against, 0.15.
    EXPECT_NEAR(changeBy(FrameOf({on, on, beyond, beyond})), 0.2f, 1e-6f);
    EXPECT_NEAR(changeBy(FrameOf({on, beyond, beyond})), -0.15f, 1e-6f);
    EXPECT_EQ(changeBy(FrameOf({Eye + (on - Eye) * 1.2f})), 0.0f) << "too close under an unconfirmed level";
    EXPECT_EQ(changeBy(FrameOf({on}, false)), 0.0f);

    ScanFrame frame = FrameOf({beyond});
    frame.SetAllowCarving(false);
    EXPECT_EQ(changeBy(frame), 0.0f);

    // After a reset with false, a point counts although it does not face up, but only for 0.05 at
    // half weight.
    frame.Reset(Eye, false);
    frame.Add(on, false);
    frame.SetWeight(0.5f);
    EXPECT_NEAR(changeBy(frame), 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(map.CheckedArea(), 0.0025f);
}

TEST_F(RoomSurfaceMapTest, TheVotesOfTwoLevelsNeverMixHoweverManyLevelsCameBefore) {
    const SurfaceLevel& floor = AddFloor();
    // Each idle frame prunes the surplus, so the same heights are free again while the ids go on.
    // The table then gets 0x10000, whose lower 16 bits equal the floor's id 0: votes told apart by
    // those bits alone would mix.
    for (int lastId = floor.Id(); lastId < 0xffff; Idle(1)) {
        for (int i = 0; i < 900 && lastId < 0xffff; ++i)
            lastId = map.EnsureLevel(2.0f + 0.1f * static_cast<float>(i)).Id();
    }
    const SurfaceLevel& table = map.EnsureLevel(0.75f);
    ASSERT_EQ(table.Id(), 0x10000);

    const Vector3 onFloor(-0.49f, 0.0f, 1.01f);
    // Passes the table's level right above `onFloor` and ends at floor height twice as far away.
    // Both levels thus get a vote in the same cell, one for and one against.
    const Vector3 underTable = Eye + (WithY(onFloor, 0.75f) - Eye) * 2.0f;
    map.Integrate(FrameOf({onFloor, underTable}));
    EXPECT_FLOAT_EQ(floor.GetLogOdds(MapCells::CellOf(onFloor)), 0.2f);
    EXPECT_FLOAT_EQ(table.GetLogOdds(MapCells::CellOf(onFloor)), -0.15f);
}

TEST_F(RoomSurfaceMapTest, APointUnderConfirmedFloorIsItsReflection) {
    const SurfaceLevel& floor = AddFloor();
    const Vector3 crossing(0.52f, 0.0f, 1.02f);
    // The points lie 0.30 and 0.45 m below the floor, on a ray that crosses it in a confirmed
    // cell. One is counted as a reflection, the other as implausible.
    map.Integrate(FrameOf({Eye + (crossing - Eye) * 1.2f, Eye + (crossing - Eye) * 1.3f}));
    EXPECT_EQ(map.Reflections(), 1);
    EXPECT_EQ(map.Implausible(), 1);
    EXPECT_FLOAT_EQ(floor.GetLogOdds(MapCells::CellOf(crossing)), 1.1f);
}

TEST_F(RoomSurfaceMapTest, ALevelThatIsOnlySeenThroughTheFloorIsAGhostUnlessItIsTheFloorsOwnNoise) {
    SurfaceLevel& floor = AddShownLevel(0.0f, 1.5f);
    SurfaceLevel& mirrored = map.EnsureLevel(-0.3f);
    const auto seeMirroredAt = [&](const Vector3& onFloor) {
        ScanFrame frame = FrameOf({});
        for (int i = 0; i < 100; ++i) frame.Add(Eye + (onFloor - Eye) * 1.2f, true);
        map.Integrate(frame);
        Idle(1);
    };
    seeMirroredAt({-0.52f, 0.0f, 1.02f});
    ASSERT_EQ(map.FloorState(), FloorState::Candidate);
    EXPECT_FALSE(mirrored.IsGhost()) << "beside the floor's cells";
    seeMirroredAt({0.52f, 0.0f, 1.02f});
    EXPECT_TRUE(mirrored.IsGhost());

    // 5 cm below the floor is close enough to merge. The floor then absorbs a level full of ghost
    // evidence and must not become a ghost by it; `mirrored` has to be left alone from here on.
    mirrored.SetHeight(-0.05f);
    Idle(3);
    EXPECT_EQ(map.Floor().Level(), &floor);
    EXPECT_FALSE(floor.IsGhost());
}

TEST_F(RoomSurfaceMapTest, AfterAJumpOfTheMapTheFloorFollowsTheNewSamplesSooner) {
    const auto framesToFollow = [&](bool isTold) {
        map.Clear();
        BoxRoom room{.noise = 0.0f};
        Scan(room, 15);
        room.floorHeight = 0.03f;
        if (isTold) map.NoteMapMoved();
        int frames = 0;
        // The cap of 40 ends the loop if the floor does not follow. Clearing the map first gives
        // both runs the same start.
        for (; frames < 40 && map.Floor().Height() < 0.02f; ++frames) Scan(room, 1);
        return frames;
    };
    EXPECT_LT(framesToFollow(true), framesToFollow(false));
}

TEST_F(RoomSurfaceMapTest, APlaneKilometresIntoAWalkStillGivesItsCells) {
    // At 5 cm a cell, x = 2000 is index 40000, more than a signed 16-bit number can hold.
    map.AddPrior(0.0f, SquareAround({2000.0f, 0.0f}, 0.5f));
    ASSERT_EQ(map.Levels().size(), 1u);
    EXPECT_FLOAT_EQ(map.Levels()[0]->PlaneArea(), 1.0f);
}

TEST_F(RoomSurfaceMapTest, DropsInputThatIsNotFiniteOrAbsurd) {
    for (const float bad : {NotANumber, Infinity, 1e30f}) {
        map.Integrate(FrameOf({{bad, 0.0f, 1.0f}, {0.0f, bad, 1.0f}}));
        ScanFrame frame;
        frame.Reset({0.0f, bad, 0.0f}, true);
        frame.Add(Eye, true);
        map.Integrate(frame);
        map.AddPrior(bad, SquareAround({}, 1.0f));
        map.AddPrior(0.0f, SquareAround({}, bad));
    }
    map.AddPrior(0.0f, SquareAround({}, 900.0f));
    EXPECT_EQ(map.FramesIntegrated(), 0);
    EXPECT_THAT(map.Levels(), IsEmpty());
}

TEST_F(RoomSurfaceMapTest, TheClockNeverRunsBackwards) {
    ScanFrame frame = FrameOf({Eye});
    for (const double time : {10.0, 4.0, std::numeric_limits<double>::infinity()}) {
        frame.SetTime(time);
        map.Integrate(frame);
    }
    // After 10, neither the step back to 4 nor infinity is taken over; the clock just creeps on.
    EXPECT_EQ(map.Clock(), 10.25);
}

TEST_F(RoomSurfaceMapTest, PlanesShowTheFloorAtOnceButATableOnlyWithoutDepth) {
    const SurfaceLevel& floor = AddFloor();
    map.BeginPriors();
    // At 0.14 this plane still joins the floor, hence two levels and not three. Its centre at x =
    // -3 is cell -60.
    map.AddPrior(0.14f, SquareAround({-3.0f, 0.0f}, 0.5f));
    map.AddPrior(0.7f, SquareAround({}, 0.5f));
    map.EndPriors();
    ASSERT_EQ(map.Levels().size(), 2u);
    const SurfaceLevel& table = *map.Levels()[1];
    EXPECT_FLOAT_EQ(table.PlaneArea(), 1.0f);
    EXPECT_EQ(floor.GetState({-60, 0}), CellState::Occupied);
    EXPECT_EQ(table.GetState({0, 0}), CellState::Unknown);

    map.SetPriorsNeedConfirmation(false);
    EXPECT_EQ(table.GetState({0, 0}), CellState::Occupied);
    // A round without planes withdraws those of the round before.
    map.BeginPriors();
    map.EndPriors();
    EXPECT_EQ(table.PlaneArea(), 0.0f);
}

TEST_F(RoomSurfaceMapTest, CloseLevelsMergeIntoTheFloorOrTheLargerOrTheOlder) {
    std::vector<std::pair<int, int>> merges;
    const Subscription merging = map.LevelMerged.Subscribe([&](int from, int into) { merges.push_back({from, into}); });
    // Heights 0.1 apart get levels of their own; three pairs are then moved to within 5 cm. Level
    // 0 goes into the floor in spite of its larger area, 2 into the larger 3, and 5 into 4, as
    // neither has area and 4 is older.
    for (const float height : {0.1f, 0.0f, 0.4f, 0.5f, 0.7f, 0.8f, 0.9f}) map.EnsureLevel(height);
    ConfirmArea(*map.FindLevel(0), 2.0f);
    ConfirmArea(*map.FindLevel(3), 1.0f);
    map.SetFloor(1);
    map.FindLevel(0)->SetHeight(0.05f);
    map.FindLevel(3)->SetHeight(0.45f);
    map.FindLevel(5)->SetHeight(0.75f);
    Idle(1);
    EXPECT_THAT(merges, ElementsAre(std::pair(0, 1), std::pair(2, 3), std::pair(5, 4)));
    EXPECT_FLOAT_EQ(map.Floor().Level()->ConfirmedArea(), 2.0f);
}

TEST_F(RoomSurfaceMapTest, PrunesTheSurplusAtOnceAndTheEmptyAfterEightyFramesButNeverTheFloor) {
    map.SetFloor(map.EnsureLevel(0.0f).Id());
    for (int i = 1; i <= 12; ++i) {
        // Thirteen levels are one too many, so level 5, without area, goes at once. The 0.05 m² of
        // level 7 is too little as well, but it is granted 80 frames. The floor has no confirmed
        // area either and stays.
        ConfirmArea(map.EnsureLevel(0.1f * static_cast<float>(i)), i == 5 ? 0.0f : (i == 7 ? 0.05f : 0.2f));
    }
    Idle(79);
    EXPECT_THAT(removed, ElementsAre(5));
    Idle(1);
    EXPECT_THAT(removed, ElementsAre(5, 7));
}

TEST_F(RoomSurfaceMapTest, ObstaclesNeverCarryOverToAnotherFloorAndClearLeavesNothingBehind) {
    AddFloor();
    map.Integrate(FrameOf({{0.0f, 0.5f, 1.0f}}));
    EXPECT_FALSE(map.Obstacles().IsEmpty());
    map.SetFloor(map.EnsureLevel(0.2f).Id());
    Idle(1);
    EXPECT_TRUE(map.Obstacles().IsEmpty());

    map.Clear();
    EXPECT_THAT(removed, ElementsAre(0, 1));
    EXPECT_EQ(map.FloorState(), FloorState::Unknown);
    // Ids go on counting after Clear, so an id kept from before cannot come to mean a new level.
    EXPECT_EQ(AddFloor().Id(), 2);
    map.Volumes().emplace_back();
    Idle(1);
    EXPECT_THAT(map.Volumes(), IsEmpty()) << "the new floor is not the old one, whatever its address";
}

TEST_F(RoomSurfaceMapTest, OnlyWhatClearlyStandsOnTheFloorIsAnObstacle) {
    AddFloor();
    AddShownLevel(0.35f, 2.0f);
    struct Case {
        const char* what;
        Vector3 point;
        bool facesUp;
        bool isObstacle;
    };
    // The cases share one map, and the last two use the same cell, so the one that expects no
    // obstacle has to come first.
    for (const Case& c :
         {Case{"noise", {0.0f, 0.05f, 0.5f}, false, false}, Case{"low and near", {0.0f, 0.25f, 1.5f}, false, true},
          Case{"low and far", {0.0f, 0.25f, 2.7f}, false, false}, Case{"the user", {0.0f, 0.5f, -0.6f}, false, false},
          Case{"before the user", {0.0f, 0.5f, 0.3f}, false, true}, Case{"overhead", {0.0f, 2.1f, 1.0f}, false, false},
          Case{"a tier's top", {1.0f, 0.35f, 1.0f}, true, false},
          Case{"a tier's side", {1.0f, 0.35f, 1.0f}, false, true}}) {
        map.Integrate(FrameOf({c.point}, c.facesUp));
        EXPECT_EQ(map.Obstacles().LogOddsOf(MapCells::CellOf(c.point)) > 0.0f, c.isObstacle) << c.what;
    }
}

TEST_F(RoomSurfaceMapTest, ARayToTheFloorWeakensOnlyTheObstaclesThatItPassesThrough) {
    AddFloor();
    const Vector3 low(0.01f, 0.7f, 0.62f);
    const Vector3 tall(0.01f, 0.9f, 1.22f);
    map.Integrate(FrameOf({low, tall}, false));
    // This ray goes over `low` at a height of about 1.04 but passes `tall` at about 0.59, below
    // its top of 0.9. So `tall` alone loses 0.15 of its 0.25.
    map.Integrate(FrameOf({{0.02f, 0.0f, 2.0f}}));
    EXPECT_FLOAT_EQ(map.Obstacles().LogOddsOf(MapCells::CellOf(low)), 0.25f);
    EXPECT_FLOAT_EQ(map.Obstacles().LogOddsOf(MapCells::CellOf(tall)), 0.1f);
}

TEST_F(RoomSurfaceMapTest, RaysLandOnTheNearestShownCellUnlessABoxRefuses) {
    const int floor = AddFloor().Id();
    const int table = AddShownLevel(0.7f, 1.0f).Id();
    const auto castAt = [&](const Vector3& target) { return map.Raycast({Eye, target - Eye}, 20.0f); };
    const Vector3 onTable(0.5f, 0.7f, 0.5f);
    const Vector3 behindTable(0.5f, 0.0f, 2.5f);
    EXPECT_EQ(castAt(onTable).levelId, table);
    EXPECT_THAT(castAt(onTable).pose.position, IsNear(onTable));
    EXPECT_EQ(castAt(behindTable).levelId, floor);
    EXPECT_FALSE(castAt(Eye + Axis::Forward).HasLevel());
    EXPECT_FALSE(map.TryRaycastFree({Eye, onTable - Eye}, 0.5f));

    // The box fills the space under the table's top. That top may be landed on, but the floor
    // behind is refused because the ray reaches it through the box. A seat refuses its top as
    // well, until its age is lowered to 2.
    ObstacleVolume& box = map.Volumes().emplace_back(
        ObstacleVolume{0, {{0.5f, 0.0f, 1.0f}, {}}, {1.0f, 0.7f, 2.0f}, ObstacleKind::Table, 1.0f, 5.0f});
    EXPECT_FALSE(castAt(onTable).blocked);
    EXPECT_TRUE(castAt(behindTable).blocked);
    box.kind = ObstacleKind::Seat;
    EXPECT_TRUE(castAt(onTable).blocked);
    box.age = 2.0f;
    EXPECT_FALSE(castAt(onTable).blocked);
}

TEST_F(RoomSurfaceMapTest, AMissStillTellsWhereTheFloorIsAndWhatIsInTheWay) {
    AddFloor();
    const auto castAt = [&](const Vector3& target) { return map.Raycast({Eye, target - Eye}, 20.0f); };
    // The obstacle is in cell (-21, 20). A target one cell further on both axes is refused too,
    // while another cell along x is free. The floor's height is reported even where no floor cell
    // is shown.
    for (int i = 0; i < 14; ++i) map.Integrate(FrameOf({{-1.02f, 0.5f, 1.02f}}));
    const SurfaceHit beside = castAt({-1.07f, 0.0f, 1.07f});
    EXPECT_TRUE(!beside.HasLevel() && beside.blocked && !beside.behindWall);
    EXPECT_THAT(beside.pose.position, IsNear(Vector3(-1.07f, 0.0f, 1.07f)));
    EXPECT_FALSE(castAt({-1.12f, 0.0f, 1.07f}).blocked);

    map.Walls().AddPlane(std::vector<Vector3>{{-3.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 2.0f}, {3.0f, 2.0f, 2.0f}}, Axis::Back);
    map.Walls().Rebuild(0.0f, NotANumber);
    EXPECT_TRUE(castAt({-1.0f, 0.0f, 2.5f}).behindWall);
    EXPECT_TRUE(castAt({0.5f, 0.0f, 2.5f}).behindWall);
    // Only 1 cm past the wall, a target still counts as in front of it.
    EXPECT_FALSE(castAt({0.5f, 0.0f, 2.01f}).blocked);
    map.SetDetectWalls(false);
    EXPECT_FALSE(castAt({0.5f, 0.0f, 2.5f}).blocked);
}

TEST_F(RoomSurfaceMapTest, WithoutAFloorTheLowestLargeLevelStandsIn) {
    EXPECT_EQ(map.FloorHeight(0.5f), std::nullopt);
    const int low = AddShownLevel(0.0f, 0.3f).Id();
    // 0.3 m² is less than the 0.5 asked for, but with nothing better the level answers all the
    // same. The larger one replaces it until a floor is set; then area no longer counts.
    EXPECT_EQ(map.FloorHeight(0.5f), 0.0f);
    AddShownLevel(0.7f, 2.0f);
    EXPECT_EQ(map.FloorHeight(0.5f), 0.7f);
    EXPECT_FALSE(map.SetFloor(99));
    EXPECT_TRUE(map.SetFloor(low));
    EXPECT_EQ(map.FloorHeight(0.5f), 0.0f);
}

TEST(ScanFrame, IsMovedAsAWhole) {
    ScanFrame frame = FrameOf({Axis::Forward});
    frame.SetRotation(Euler(30.0f, 0.0f, 0.0f));
    frame.Transform(ComposeMatrix(Axis::Right, YawRotation(90.0f), Vector3(1.0f)));
    // The eye is on the axis of the turn and is only shifted. The point turns from forward to
    // right and is then shifted one further, to x = 2.
    EXPECT_THAT(frame.Origin(), IsNear(Eye + Axis::Right));
    EXPECT_THAT(frame.PointAt(0), IsNear(Axis::Right * 2.0f));
    EXPECT_THAT(frame.Rotation(), IsNear(Euler(30.0f, 90.0f, 0.0f), 0.1f));
}

}  // namespace
}  // namespace omvira
