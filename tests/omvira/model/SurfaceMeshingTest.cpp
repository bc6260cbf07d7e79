/*
 * Checks how the cells of a surface grid are filtered, outlined and turned into meshes. The grid
 * tests paint blocks of cells or a polygon, run a stage, and compare cell counts, corners, areas
 * or vertex counts with numbers that follow from cells of 5 cm. Filtering and clean building
 * change which cells the grid shows, so a test that needs the earlier state copies the grid first.
 * The fixture keeps its builder and shape between builds, which lets a test follow one surface
 * over several of them.
 */
#include "omvira/geometry/PolygonMath.h"
#include "omvira/geometry/YawAxes.h"
#include "omvira/model/surfaces/FloorWindow.h"
#include "omvira/model/surfaces/MarchingSquaresMesher.h"
#include "omvira/model/surfaces/SurfaceMeshBuilder.h"
#include "omvira/model/surfaces/SurfaceRegionFilter.h"
#include "omvira/scan/map/SurfaceGrid.h"
#include "support/Near.h"

namespace omvira {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr float Confirmed = 1.0f;
constexpr float Weak = 0.35f;
constexpr float Carved = -0.5f;
constexpr SurfaceBuildSettings FloorBuild{.isFloor = true, .hasRoomYaw = true};
constexpr SurfaceBuildSettings RaisedBuild{.hasRoomYaw = true};

// In cell indices, not metres, with the far ends left out: {10, 10, 4, 5} is the 20 cells from
// (10, 10) to (13, 14).
struct Block {
    int x, z, width, depth;
};

/// A grid of 5 m × 5 m around the map's origin.
struct TestGrid : SurfaceGrid {
    // 100 cells over 5 m are 5 cm each, so cell 10 begins at −2.5 + 10 × 0.05 = −2 m.
    TestGrid() { Reset(-50, -50, 100, 100, 0.5f); }

    template <class Visit>
    void ForEach(const Block& block, Visit visit) const {
        for (int z = block.z; z < block.z + block.depth; ++z) {
            for (int x = block.x; x < block.x + block.width; ++x) visit(x, z);
        }
    }

    // Overwrites evidence and shown flag alike, so later blocks win where they overlap, and 0 cuts
    // a hole.
    TestGrid& Paint(const Block& block, float logOdds) {
        ForEach(block, [&](int x, int z) {
            SetCell(x, z, logOdds, false);
            SetShown(IndexOf(x, z), logOdds > 0.0f);
        });
        return *this;
    }

    TestGrid& Paint(const Loop& outline) {
        ForEach({0, 0, Width(), Depth()}, [&](int x, int z) {
            if (PolygonMath::Contains(outline, XZ(CellCenter(x, z, 0.0f)))) Paint({x, z, 1, 1}, Confirmed);
        });
        return *this;
    }

    [[nodiscard]] int ShownIn(const Block& block = {0, 0, 100, 100}) const {
        int count = 0;
        ForEach(block, [&](int x, int z) { count += IsShown(IndexOf(x, z)); });
        return count;
    }

    // Each run has a new filter, so whatever one run leaves for the next travels in the grid.
    TestGrid& Filter(const SurfaceFilterSettings& settings) {
        SurfaceRegionFilter().Apply(*this, settings);
        return *this;
    }
};

// Takes a copy because recalculating changes the normals. An empty mesh passes.
bool FacesUp(MeshData mesh) {
    mesh.RecalculateNormals();
    return std::all_of(mesh.normals.begin(), mesh.normals.end(),
                       [](const Vector3& normal) { return normal.y > 0.99f; });
}

TEST(SurfaceRegionFilter, HoldsOnToFadingCellsOnlyWithHysteresis) {
    const Block patch{10, 10, 10, 10};
    const auto& raised = SurfaceFilterSettings::Raised;
    EXPECT_EQ(TestGrid().Paint(patch, 0.2f).Filter(raised).ShownIn(), 0);

    // Must be a copy, as the chain returns a reference to a temporary. Paint marks cells above
    // zero as shown in any case, so it is the earlier pass at full strength that lets 0.2 keep all
    // 100 cells here and none above.
    TestGrid seen = TestGrid().Paint(patch, Confirmed).Filter(raised);
    EXPECT_EQ(TestGrid(seen).Paint(patch, 0.2f).Filter(raised).ShownIn(), 100);
    EXPECT_EQ(TestGrid(seen).Paint(patch, 0.1f).Filter(raised).ShownIn(), 0);
    EXPECT_EQ(TestGrid(seen).Paint(patch, 0.2f).Filter(SurfaceFilterSettings::Legacy).ShownIn(), 0);
}

TEST(SurfaceRegionFilter, HidesSpecksAndThinLines) {
    TestGrid grid;
    // Pieces of 20, 24 and 120 cells. The last is only two cells deep and goes for being thin, not
    // for its size.
    grid.Paint({10, 10, 4, 5}, Confirmed).Paint({30, 10, 4, 6}, Confirmed).Paint({10, 40, 60, 2}, Confirmed);
    grid.Filter(SurfaceFilterSettings::Raised);
    EXPECT_EQ(grid.ShownIn(), 24);
    EXPECT_EQ(grid.ShownIn({30, 10, 4, 6}), 24);
}

TEST(SurfaceRegionFilter, JoinsRegionsAtCornersOnlyWhenTidying) {
    TestGrid grid;
    // The two squares touch only at one corner. Each has 16 cells, too few to stay alone, so all
    // 32 show if they count as one piece and none if they count as two.
    grid.Paint({5, 5, 20, 20}, Carved).Paint({10, 10, 4, 4}, Confirmed).Paint({14, 14, 4, 4}, Confirmed);
    EXPECT_EQ(TestGrid(grid).Filter(SurfaceFilterSettings::Raised).ShownIn(), 32);
    EXPECT_EQ(TestGrid(grid).Filter(SurfaceFilterSettings::Scan).ShownIn(), 0);
}

TEST(SurfaceRegionFilter, AlwaysShowsTheLargestPieceOfFloor) {
    TestGrid grid;
    EXPECT_EQ(grid.Paint({10, 10, 5, 8}, Confirmed).Filter(SurfaceFilterSettings::Floor).ShownIn(), 40);
    // A larger piece of 80 cells takes over, and the 40 shown a moment before are hidden.
    EXPECT_EQ(grid.Paint({10, 40, 10, 8}, Confirmed).Filter(SurfaceFilterSettings::Floor).ShownIn(), 80);
}

TEST(SurfaceRegionFilter, AsksLessOfFloorBesideAnObstacleAndMoreBesideAWall) {
    // The flagged cell touches the piece's left side. Beside an obstacle 48 cells are enough and
    // 36 are not; with a wall as well, 380 are too few and 420 enough, unless the evidence is
    // weak.
    const struct {
        int width, depth;
        float logOdds;
        bool blocked, wall, stays;
    } cases[] = {{6, 8, Confirmed, false, false, false}, {6, 8, Confirmed, true, false, true},
                 {6, 6, Confirmed, true, false, false},  {19, 20, Confirmed, true, true, false},
                 {21, 20, Confirmed, true, true, true},  {21, 20, Weak, true, true, false}};
    for (const auto& piece : cases) {
        const Block block{60, 60, piece.width, piece.depth};
        TestGrid grid;
        // These 1600 cells are the largest piece, so the small one cannot stay merely for being
        // that.
        grid.Paint({5, 5, 40, 40}, Confirmed).Paint(block, piece.logOdds);
        grid.SetBlocked(grid.IndexOf(59, 62), piece.blocked);
        grid.SetWall(grid.IndexOf(59, 62), piece.wall);
        EXPECT_EQ(grid.Filter(SurfaceFilterSettings::Floor).ShownIn(block) > 0, piece.stays) << &piece - cases;
    }
}

TEST(SurfaceRegionFilter, FillsSmallEnclosedHolesExceptWhereSomethingElseIsKnown) {
    // Of its 120 cells the carved, the blocked and the covered one stay open, which leaves 117.
    // The bay lies on the grid's edge, so it is not enclosed.
    const Block hole{20, 20, 12, 10};
    const Block bay{0, 40, 5, 5};
    TestGrid grid;
    grid.Paint({0, 5, 60, 60}, Confirmed).Paint(hole, 0.0f).Paint(bay, 0.0f).Paint({22, 22, 1, 1}, Carved);
    grid.SetBlocked(grid.IndexOf(24, 24), true);
    grid.SetCovered(grid.IndexOf(26, 26), true);
    EXPECT_EQ(TestGrid(grid).Filter(SurfaceFilterSettings::Raised).ShownIn(hole), 0);
    EXPECT_EQ(grid.Filter(SurfaceFilterSettings::Floor).ShownIn(hole), 117);
    EXPECT_EQ(grid.ShownIn(bay), 0);
}

class SurfaceMeshBuilderTest : public testing::Test {
protected:
    /// Builds a surface that ends `cells` to the right of x = −2 m, and returns where it is drawn to end.
    float DrawnEnd(int cells, const SurfaceBuildSettings& settings = RaisedBuild) {
        // 40 cells end at −2 + 40 × 0.05 = 0 m, and each further cell adds 5 cm.
        builder.BuildClean(TestGrid().Paint({10, 10, cells, 30}, Confirmed), settings, shape, data);
        float end = -Infinity;
        for (const Vector2& corner : shape.loops.at(0)) end = std::max(end, corner.x);
        return end;
    }

    SurfaceMeshBuilder builder;
    SurfaceShape shape;
    SurfaceMeshData data;
};

TEST_F(SurfaceMeshBuilderTest, DrawsATableAsItsRectangleAtAnyYaw) {
    for (const float yaw : {0.0f, 12.0f, 30.0f, 45.0f, 77.0f}) {
        Loop table{{-0.8f, -0.4f}, {0.8f, -0.4f}, {0.8f, 0.4f}, {-0.8f, 0.4f}};
        for (Vector2& corner : table) corner = AxesOf(yaw).ToWorld(corner.x, corner.y);
        builder.BuildClean(TestGrid().Paint(table), {.roomYaw = yaw, .hasRoomYaw = true}, shape, data);

        ASSERT_THAT(shape.loops, SizeIs(1));
        EXPECT_THAT(shape.loops[0], SizeIs(4));
        for (const Vector2& corner : table) EXPECT_THAT(shape.loops[0], Contains(IsNear(corner, 0.05f))) << yaw;
        EXPECT_NEAR(data.FillArea(), PolygonMath::Area(shape.loops), 1e-4f);
        EXPECT_NEAR(data.outlineLength, PolygonMath::Perimeter(shape.loops[0]), 1e-4f);
        EXPECT_NEAR(SurfaceMeshData::AreaOf(data.outline), data.outlineLength * 0.01f, 1e-4f);
        EXPECT_TRUE(FacesUp(data.fill) && FacesUp(data.outline));
    }
}

TEST_F(SurfaceMeshBuilderTest, KeepsTheNotchesAndHolesOfAFloor) {
    TestGrid grid;
    // 3600 cells less 100 for the notch and 400 for the hole are 3100, or 7.75 m² at 0.0025 m²
    // each.
    grid.Paint({10, 10, 60, 60}, Confirmed).Paint({60, 60, 10, 10}, 0.0f).Paint({20, 20, 20, 20}, 0.0f);
    builder.BuildClean(grid, FloorBuild, shape, data);
    EXPECT_THAT(shape.loops, testing::ElementsAre(SizeIs(6), SizeIs(4)));
    EXPECT_NEAR(data.FillArea(), 7.75f, 0.2f);
    EXPECT_EQ(grid.ShownIn({21, 21, 18, 18}), 0);
}

TEST_F(SurfaceMeshBuilderTest, ShowsTheCellsInsideTheDrawnOutlineUnlessCarvedOrBlocked) {
    TestGrid grid;
    // The gap opens on the edge at z = 10 and the outline runs straight across it, so all 600
    // cells show but for the carved and the blocked one.
    grid.Paint({10, 10, 30, 20}, Confirmed).Paint({20, 10, 5, 5}, 0.0f).Paint({22, 12, 1, 1}, Carved);
    grid.SetBlocked(grid.IndexOf(23, 13), true);
    builder.BuildClean(grid, RaisedBuild, data);
    EXPECT_EQ(grid.ShownIn(), 598);
}

TEST_F(SurfaceMeshBuilderTest, FollowsASmallChangeLateAndALargeOneAtOnce) {
    // Two cells, or 10 cm, are followed only at the third build in a row; the four cells from 42
    // to 46 are followed at once.
    const float first = DrawnEnd(40);
    EXPECT_NEAR(first, 0.0f, 0.02f);
    EXPECT_EQ(DrawnEnd(42), first);
    EXPECT_EQ(DrawnEnd(42), first);
    EXPECT_EQ(DrawnEnd(40), first) << "which starts the count again";
    EXPECT_EQ(DrawnEnd(42), first);
    EXPECT_EQ(DrawnEnd(42), first);
    EXPECT_NEAR(DrawnEnd(42), 0.1f, 0.02f);
    EXPECT_NEAR(DrawnEnd(46), 0.3f, 0.02f);
}

TEST_F(SurfaceMeshBuilderTest, RedrawsAtOnceWhenSettlingOrWhenTheAxesChange) {
    DrawnEnd(40, {});
    EXPECT_NEAR(DrawnEnd(42), 0.1f, 0.02f) << "the first yaw";
    EXPECT_NEAR(DrawnEnd(40, {.hasRoomYaw = true, .settle = true}), 0.0f, 0.02f);
    // Axes repeat every quarter turn, so 89.5° is half a degree from the 0° in use and changes
    // nothing, while 1.5° does.
    DrawnEnd(40, {.roomYaw = 89.5f, .hasRoomYaw = true});
    EXPECT_EQ(shape.yaw, 0.0f);
    DrawnEnd(40, {.roomYaw = 1.5f, .hasRoomYaw = true});
    EXPECT_EQ(shape.yaw, 1.5f);

    TestGrid empty;
    builder.BuildClean(empty, RaisedBuild, shape, data);
    EXPECT_THAT(shape.loops, IsEmpty());
    EXPECT_THAT(data.fill.vertices, IsEmpty());
}

TEST(OutlineFinder, DropsStrayHolesAndLeavesSurfacesUnsquaredThatWouldOverlap) {
    const Loop notched{{0, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 4}, {0, 4}};
    // Lies in the notch without touching the other surface. Squaring that one to 4 × 4 would make
    // them overlap, so both stay as they are.
    const Loop inTheNotch{{3.5f, 3.5f}, {5.0f, 3.5f}, {5.0f, 5.0f}, {3.5f, 5.0f}};
    const Loop hole{{1, 1}, {1, 2}, {2, 2}, {2, 1}};
    // Crosses the surface's left edge at x = 0, so it is no hole in it.
    const Loop strayHole{{-1, 1}, {-1, 2}, {0.5f, 2.0f}, {0.5f, 1.0f}};
    OutlineFinder finder;
    SurfaceShape shape;
    finder.FindOutlines(std::vector{notched, strayHole, hole}, RaisedBuild, shape);
    EXPECT_THAT(shape.loops, testing::ElementsAre(SizeIs(4), hole));
    finder.FindOutlines(std::vector{notched, inTheNotch}, RaisedBuild, shape);
    EXPECT_EQ(shape.loops, (std::vector{notched, inTheNotch}));
}

TEST_F(SurfaceMeshBuilderTest, GrowsTheSteadyMeshAndShrinksTheOccluderToConfirmedCells) {
    TestGrid grid;
    grid.Paint({10, 10, 43, 2}, Weak).Paint({10, 10, 4, 2}, Confirmed);
    builder.BuildSteady(grid, data);
    builder.BuildOccluder(grid, data);

    // Grown by a cell on each side, 43 × 2 becomes 45 × 4, weak cells included.
    EXPECT_NEAR(SurfaceMeshData::AreaOf(data.steady), 45 * 4 * 0.0025f, 1e-4f);
    EXPECT_THAT(data.steady.vertices, SizeIs(4 * 3 * 4)) << "four rows of 20, 20 and 5 cells";
    EXPECT_TRUE(FacesUp(data.steady));
    // Only the 4 × 2 confirmed cells count. An upright side on each of the 2 × (4 + 2) = 12 edges
    // adds nothing to the area.
    EXPECT_NEAR(SurfaceMeshData::AreaOf(data.occluder), 8 * 0.0025f, 1e-5f);
    EXPECT_THAT(data.occluder.vertices, SizeIs((2 + 12) * 4)) << "two rows and twelve sides";
    EXPECT_THAT(data.occluder.vertices, Contains(IsNear(Vector3(-1.8f, -1.0f, -1.9f))));
}

TEST(FloorWindow, LiesOnWholeMetresAroundTheCamera) {
    MeshData mesh;
    // The centre comes out at (2, −4), the middle of a square of 12 m that lies at y = 0 and not
    // at the camera's height.
    BuildFloorWindow(FloorWindowCenter({2.5f, 1.4f, -3.5f}), mesh);
    EXPECT_EQ(mesh.vertices.front(), Vector3(-4, 0, -10));
    EXPECT_EQ(mesh.vertices.back(), Vector3(8, 0, 2));
    EXPECT_NEAR(SurfaceMeshData::AreaOf(mesh), 144.0f, 1e-3f);
    EXPECT_TRUE(FacesUp(mesh));
}

TEST(MarchingSquaresMesher, MeshesAPatchWithRoundedCornersAndASkirt) {
    TestGrid grid;
    grid.Paint({10, 10, 20, 10}, Confirmed);
    MarchingSquaresMesher mesher;
    SurfaceMeshData data;
    mesher.Build(grid, 0.7f, 0.6f, data);
    // 20 × 10 cells are 1 m × 0.5 m. Rounding the corners takes a little off both the 0.5 m² and
    // the 3 m around it.
    EXPECT_NEAR(data.FillArea(), 0.495f, 0.005f);
    EXPECT_NEAR(data.outlineLength, 2.9f, 0.1f);
    EXPECT_TRUE(FacesUp(data.fill) && FacesUp(data.outline));
    EXPECT_THAT(data.occluder.vertices, IsEmpty());

    // The third argument sets where the skirt ends: at 0.6 there is no occluder at all, at 0.0 its
    // last vertex lies on y = 0.
    mesher.Build(grid, 0.7f, 0.0f, data);
    EXPECT_THAT(data.occluder.vertices, SizeIs(data.fill.vertices.size() + data.outline.vertices.size()));
    EXPECT_EQ(data.occluder.vertices.back().y, 0.0f);
}

TEST(MarchingSquaresMesher, JoinsASaddleOnlyWhenItsCentreIsInside) {
    MarchingSquaresMesher mesher;
    mesher.SetSmoothEdges(false);
    // Joined, the square loses two corners and the hexagon left takes four triangles; apart, two
    // corner triangles remain. Either way there are two cuts, so the outline has eight vertices.
    for (const auto& [logOdds, triangles] : {std::pair(Confirmed, 4), std::pair(Weak, 2)}) {
        TestGrid grid;
        grid.Reset(0, 0, 2, 2, 0.5f);
        grid.Paint({0, 0, 1, 1}, logOdds).Paint({1, 1, 1, 1}, logOdds);
        SurfaceMeshData data;
        mesher.Build(grid, 0.0f, std::nullopt, data);
        EXPECT_THAT(data.fill.triangles, SizeIs(3 * triangles));
        EXPECT_THAT(data.outline.vertices, SizeIs(8));
        EXPECT_TRUE(FacesUp(data.fill));
    }
}

}  // namespace
}  // namespace omvira
