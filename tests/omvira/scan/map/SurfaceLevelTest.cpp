/*
 * Checks the cell containers and surface levels of the map against small inputs whose results can
 * be counted by hand. Votes and prior runs build up a SurfaceLevel cell by cell, and the later
 * tests pass its cells on to a SurfaceGrid or an ObstacleGrid. ShowOccupied has to run between
 * voting and marking, because a cell that is occupied but not yet shown is treated differently.
 * Cells are 0.05 m wide, so each covers 0.0025 square metres, and a level's bounds grow in blocks
 * of 32 by 32 cells.
 */
#include <map>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "omvira/scan/map/FrameCellSet.h"
#include "omvira/scan/map/ObstacleGrid.h"
#include "support/LevelCells.h"
#include "support/Near.h"

namespace omvira {
namespace {

TEST(FlatMap, AgreesWithAnOrderedMapThroughGrowingErasingAndClearing) {
    struct Entry {
        std::uint64_t key = 0;
        int count = 0;
    };
    FlatMap<Entry> flat;
    Random random(3);
    for (int round = 0; round < 3; ++round) {
        std::map<std::uint64_t, int> truth;
        for (int i = 0; i < 3000; ++i) {
            // At most 1600 different keys for 3000 draws, so some repeat and others come up once,
            // which gives EraseIf both kinds.
            const std::uint64_t key = MapCells::KeyOf({random.Below(40) - 20, random.Below(40) - 20});
            // The right side of an assignment is evaluated first, so if reading the count inserts
            // the key and moves the entries, the reference on the left is still taken afterwards.
            flat[key] = {key, flat[key].count + 1};
            ++truth[key];
        }
        flat.EraseIf([](const Entry& entry) { return entry.count == 1; }, [](const Entry& entry) { return entry.key; });
        for (const auto& [key, count] : truth) {
            const Entry* found = flat.Find(key);
            // Only entries with a count of 1 were erased, so a missing key stands for exactly that
            // count.
            ASSERT_EQ(found ? found->count : 1, count);
            ASSERT_EQ(found == nullptr, count == 1);
        }
        flat.Clear();
    }
}

TEST(FrameCellSet, TakesAKeyOnceAFrameUntilItIsFull) {
    FrameCellSet set;
    EXPECT_TRUE(set.Add(-1, 2, -3));
    EXPECT_FALSE(set.Add(-1, 2, -3));
    // Starts at 1 because the key above already takes one place; the pairs (i % 100, i / 100)
    // never repeat.
    for (int i = 1; i < FrameCellSet::MaxEntries; ++i) ASSERT_TRUE(set.Add(i % 100, i / 100, 0));
    // A new key, so it is refused for lack of room and not as a duplicate.
    EXPECT_FALSE(set.Add(0, 0, 1));

    set.NextFrame();
    EXPECT_TRUE(set.Add(-1, 2, -3));
    EXPECT_EQ(set.Count(), 1);
}

TEST(SurfaceEvidence, ACellThatWasDrawnNeedsLessButStillSomeDepth) {
    EXPECT_FALSE(SurfaceEvidence::Keeps(0.2f, false, 0.25f, false));
    EXPECT_TRUE(SurfaceEvidence::Keeps(0.2f, false, 0.25f, true));
    // Here even the last flag does not help: 0.25 is too little when the first value is 0, while
    // 0.5 is enough without the flag.
    EXPECT_FALSE(SurfaceEvidence::Keeps(0.0f, true, 0.25f, true));
    EXPECT_TRUE(SurfaceEvidence::Keeps(0.0f, true, 0.5f, false));
}

TEST(SurfaceLevel, EvidenceSaturatesAndTheConfirmedAreaFollowsIt) {
    SurfaceLevel level(0, 0.0f, 0);
    for (int i = 0; i < 20; ++i) level.ApplyVote({-1, -1}, true, 0.2f);
    // Exact comparison works because the value rests on its upper limit; the lower one, further
    // down, is -1.2.
    EXPECT_EQ(level.GetLogOdds({-1, -1}), 1.6f);
    EXPECT_EQ(level.SampleCount(), 1.0f);
    // Has the same place within its block as (-1, -1), so a lookup that mixed up the blocks would
    // find the vote here.
    EXPECT_EQ(level.GetState({31, 31}), CellState::Unknown);
    EXPECT_EQ(level.TryGetCellBounds(), (CellBounds{{-32, -32}, {-1, -1}}));

    for (int i = 0; i < 30; ++i) level.ApplyVote({-1, -1}, false, 1.0f);
    EXPECT_EQ(level.GetLogOdds({-1, -1}), -1.2f);
    EXPECT_EQ(level.GetState({-1, -1}), CellState::Carved);
    EXPECT_EQ(level.SampleCount(), 0.0f);

    // Arguments are the row, then the first and last column, both included.
    level.SetPriorRun(-1, -1, -1);
    level.ForgiveCarvedPriors();
    EXPECT_EQ(level.GetState({-1, -1}), CellState::Occupied);
}

TEST(SurfaceLevel, APriorBatchReplacesTheCellsAndDirtiesOnlyOnAChange) {
    SurfaceLevel level(0, 0.0f, 0);
    // Cleans the level before each batch, so the dirty flag tells of this batch alone.
    const auto isDirtyAfterRun = [&](int lastX) {
        level.MarkClean();
        level.BeginPriors();
        level.SetPriorRun(0, -40, lastX);
        level.EndPriors();
        return level.IsDirty();
    };
    EXPECT_TRUE(isDirtyAfterRun(39));
    EXPECT_FALSE(isDirtyAfterRun(39));
    EXPECT_TRUE(isDirtyAfterRun(38));
    EXPECT_FALSE(level.HasPrior({39, 0}));
    // Columns -40 to 38 are 79 cells; the earlier batch's column 39 is gone.
    EXPECT_FLOAT_EQ(level.PlaneArea(), 79 * 0.0025f);

    level.AddPlaneSample(0.06f, 9.0f);
    level.AddPlaneSample(0.04f, 2.0f);
    level.AddPlaneSample(0.01f, 2.0f);
    // The middle height wins, although 0.06 came with the largest second argument; a mean weighted
    // by it would give about 0.049.
    EXPECT_EQ(level.PlaneHeight(), 0.04f);
    level.ClearPriors();
    EXPECT_EQ(level.PlaneHeight(), std::nullopt);
    EXPECT_EQ(level.PlaneArea(), 0.0f);
}

TEST(SurfaceLevel, AbsorbingCountsSharedCellsOnce) {
    SurfaceLevel into(0, 0.70f, 0);
    SurfaceLevel from(1, 0.75f, 0);
    ConfirmArea(into, 1.0f);
    CoverWithPlane(into, 1.0f);
    ConfirmArea(from, 3.0f);
    CoverWithPlane(from, 2.0f);
    into.Absorb(from);
    EXPECT_FLOAT_EQ(into.ConfirmedArea(), 3.0f);
    EXPECT_FLOAT_EQ(into.PlaneArea(), 2.0f);
    EXPECT_EQ(into.Height(), 0.70f);
}

TEST(SurfaceLevel, IsCopiedWithABorderUnlessItIsTooSpreadOut) {
    int warnings = 0;
    const Subscription listening = Log::Listen([&](LogLevel, const std::string&) { ++warnings; });
    SurfaceLevel level(0, 0.0f, 0);
    SurfaceGrid grid;
    EXPECT_FALSE(level.CopyTo(grid));
    EXPECT_THROW(grid.Reset(0, 0, 5, 0, 0.5f), std::out_of_range);

    level.ApplyVote({-32, 0}, true, 1.0f);
    ShowOccupied(level);
    ASSERT_TRUE(level.CopyTo(grid));
    // One block of 32 cells plus a border cell on either side, so index (1, 1) is cell (-32, 0).
    EXPECT_EQ(Vector2Int(grid.Width(), grid.Depth()), Vector2Int(34, 34));
    EXPECT_TRUE(grid.IsShown(grid.IndexOf(1, 1)));
    EXPECT_THAT(grid.CellCenter(1, 1, 2.0f), IsNear(Vector3(-1.575f, 2.0f, 0.025f)));

    // Spans 31 blocks each way, 994 cells with the border; the next vote makes it 32 blocks, or
    // 1026 cells, which is refused.
    level.ApplyVote({29 * 32, 30 * 32}, true, 1.0f);
    EXPECT_TRUE(level.CopyTo(grid));
    level.ApplyVote({30 * 32, 31 * 32}, true, 1.0f);
    EXPECT_FALSE(level.CopyTo(grid));
    EXPECT_FALSE(level.CopyTo(grid));
    EXPECT_EQ(warnings, 1);
}

TEST(SurfaceLevel, MarksTheFloorAndTheObstaclesUnderItsShownCells) {
    SurfaceLevel table(7, 0.7f, 0);
    table.ApplyVote({0, 0}, true, 1.0f);
    table.ApplyVote({1, 0}, true, 1.0f);
    ShowOccupied(table);
    // Voted for after ShowOccupied, so this cell is occupied but not shown.
    table.ApplyVote({2, 0}, true, 1.0f);

    SurfaceGrid floor;
    // Starts at column 1, so indices 0, 1 and 2 are the shown cell, the cell not shown and an
    // empty one.
    floor.Reset(1, 0, 3, 1, 0.5f);
    table.MarkCovered(floor, true);
    EXPECT_TRUE(floor.IsCovered(0) && floor.IsBlocked(0));
    EXPECT_TRUE(floor.IsCovered(1) && !floor.IsBlocked(1));
    EXPECT_FALSE(floor.IsCovered(2));

    ObstacleGrid obstacles;
    obstacles.Reset(0, 0, 3, 1);
    obstacles.Set(0, NotANumber, 0.5f, ObstacleGrid::NoLevel);
    obstacles.Set(1, 1.2f, 0.5f, ObstacleGrid::NoLevel);
    // Frees the obstacle of unknown height, but 1.2 stands above the table's 0.7 plus the 0.1
    // margin and stays.
    table.FreeObstaclesOn(obstacles, 0.1f);
    EXPECT_FALSE(obstacles.IsBlocked(0));
    EXPECT_TRUE(obstacles.IsBlocked(1));

    table.MarkObstacle(obstacles);
    // A higher obstacle does not take over a cell that already belongs to a level.
    obstacles.Set(0, 1.5f, 0.5f, ObstacleGrid::NoLevel);
    EXPECT_EQ(obstacles.LevelAt(0), 7);
    EXPECT_EQ(obstacles.TopAt(0), 0.7f);
    EXPECT_FALSE(obstacles.IsBlocked(2));
}

}  // namespace
}  // namespace omvira
