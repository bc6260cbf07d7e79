/*
 * Checks polygon measures, the conversion of polygons to grid cells and their filling with
 * triangles, mostly on one L shape with a triangular hole. Outer loops run counter-clockwise and
 * have positive area, while holes run the other way. The slower point-in-polygon test serves as
 * the reference for both the raster and the fill, so its own corner cases are tested first.
 */
#include <set>

#include "omvira/geometry/PolygonFill.h"
#include "omvira/geometry/PolygonMath.h"
#include "omvira/geometry/PolygonRaster.h"
#include "support/Near.h"

namespace omvira {
namespace {

using Cells = std::set<std::pair<int, int>>;

constexpr float Cell = 0.05f;

// Shifted by 0.01 so that no side runs through a cell centre, which would leave the cell to
// rounding. The area is 3 + 2 = 5.
const Loop LShape{{-1.01f, -1.01f}, {1.99f, -1.01f}, {1.99f, -0.01f},
                  {-0.01f, -0.01f}, {-0.01f, 1.99f}, {-1.01f, 1.99f}};
const Loop Hole{{-0.81f, -0.8f}, {-0.81f, 0.2f}, {-0.31f, -0.8f}};

struct CellSink {
    Cells cells;

    // The last column is included, and a cell delivered twice fails the test at once.
    void AddRun(int row, int first, int last) {
        for (int column = first; column <= last; ++column) EXPECT_TRUE(cells.emplace(column, row).second);
    }
};

template <class Loops>
Cells Rasterised(const Loops& loops) {
    CellSink sink;
    std::vector<float> crossings;
    PolygonRaster::FillRows(loops, Cell, sink, crossings);
    return sink.cells;
}

TEST(PolygonMath, MeasuresLoopsAndSubtractsHoles) {
    EXPECT_NEAR(PolygonMath::SignedArea(LShape), 5.0f, 1e-5f);
    EXPECT_NEAR(PolygonMath::SignedArea(Hole), -0.25f, 1e-5f);
    EXPECT_NEAR(PolygonMath::Area(std::vector{LShape, Hole}), 4.75f, 1e-5f);
    EXPECT_NEAR(PolygonMath::Perimeter(LShape), 12.0f, 1e-5f);
    EXPECT_NEAR(PolygonMath::DistanceToOutline({-2.01f, 0.0f}, LShape), 1.0f, 1e-5f) << "the closing edge counts";
    EXPECT_EQ(PolygonMath::DistanceToOutline({}, {}), std::numeric_limits<float>::max());
    // A segment without length is treated as its point instead of being divided by its length.
    EXPECT_EQ(PolygonMath::DistanceToSegment({3, 4}, {0, 0}, {0, 0}), 5.0f);
}

TEST(PolygonMath, CountsACornerOnThePointsLineOnce) {
    // A line at height 0 meets two corners and one at height 1 only touches the tip, so a corner
    // counted for both of its edges, or for the wrong one, would flip the answer.
    const Loop diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    EXPECT_TRUE(PolygonMath::Contains(diamond, {0, 0}));
    EXPECT_FALSE(PolygonMath::Contains(diamond, {-2, 0}));
    EXPECT_FALSE(PolygonMath::Contains(diamond, {-2, 1}));
}

TEST(PolygonMath, TellsAnEnclosedLoopByItsCornersOffTheOutline) {
    // Each touches the L at a corner, which by itself would be judged wrongly.
    const Loop touching{{-1.01f, 1.99f}, {-0.8f, 1.5f}, {-0.5f, 1.8f}};
    const Loop beside{{-1.01f, -1.01f}, {-1.5f, -1.01f}, {-1.5f, -1.5f}};
    EXPECT_TRUE(PolygonMath::Encloses(LShape, Hole));
    EXPECT_TRUE(PolygonMath::Encloses(LShape, touching)) << "a hole";
    EXPECT_FALSE(PolygonMath::Encloses(Hole, LShape));
    EXPECT_FALSE(PolygonMath::Encloses(LShape, beside)) << "a surface beside it";
    // With all corners on the outline, none is left to decide, and the answer is no.
    EXPECT_FALSE(PolygonMath::Encloses(LShape, LShape));
}

TEST(PolygonMath, FindsOnlyTrueCrossings) {
    // The arguments are a point and a direction, twice. The lines have no ends: the hit at x = 3
    // lies beyond the first direction's length of 2.
    EXPECT_EQ(PolygonMath::Intersect({0, 1}, {2, 0}, {3, 5}, {0, -4}), Vector2(3, 1));
    EXPECT_FALSE(PolygonMath::Intersect({0, 1}, {2, 0}, {3, 5}, {-1, 0}));
    // Sharing an end point is no crossing, otherwise neighbouring edges would make a loop fail
    // IsSimple.
    EXPECT_FALSE(PolygonMath::SegmentsCross({0, 0}, {1, 0}, {1, 0}, {1, 1}));
    EXPECT_TRUE(PolygonMath::IsSimple(LShape));
    EXPECT_FALSE(PolygonMath::IsSimple(Loop{{0, 0}, {1, 1}, {1, 0}, {0, 1}}));
    EXPECT_FALSE(PolygonMath::IsSimple(Loop{{0, 1}, {0, 0}, {1, 1}, {1, 0}})) << "the closing edge crosses";
}

TEST(PolygonRaster, GivesTheCellsWhoseCentresLieInside) {
    const std::vector loops{LShape, Hole};
    Cells inside;
    // 50 cells of 0.05 reach 2.5 each way, beyond the whole shape.
    for (int z = -50; z < 50; ++z) {
        for (int x = -50; x < 50; ++x) {
            if (PolygonMath::Contains(loops, (Vector2(x, z) + 0.5f) * Cell)) inside.emplace(x, z);
        }
    }
    EXPECT_EQ(Rasterised(loops), inside);
    // An area of 5 divided by 0.0025 for each cell.
    EXPECT_EQ(Rasterised(LShape).size(), 2000u);
    // The strip is 1 long but ends at 0.02, short of the first centres at 0.025.
    EXPECT_TRUE(Rasterised(Loop{{0.0f, 0.0f}, {0.02f, 0.0f}, {0.02f, 1.0f}, {0.0f, 1.0f}}).empty());
}

TEST(PolygonRaster, DropsLoopsWithPointsThatAreNotFiniteOrAbsurdlyFar) {
    for (const float bad : {NotANumber, Infinity, -Infinity, 1e12f}) {
        for (const Vector2& point : {Vector2(bad, 1.0f), Vector2(1.0f, bad)}) {
            const Loop broken{{0, 0}, {1, 0}, point};
            EXPECT_TRUE(Rasterised(broken).empty());
            // One bad point drops its own loop only; the others are still filled.
            EXPECT_EQ(Rasterised(std::vector{broken, LShape}), Rasterised(LShape));
        }
    }
}

TEST(PolygonFill, CoversExactlyTheLoopsFromAboveAtAnyYaw) {
    const std::vector loops{LShape, Hole};
    PolygonFill fill;
    for (const float yaw : {0.0f, 17.0f, 45.0f, 89.0f}) {
        MeshData mesh;
        fill.Trapezoids(loops, yaw, mesh);
        float area = 0.0f;
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto corner = [&](size_t k) { return XZ(mesh.vertices[mesh.triangles[i + k]]); };
            // Triangles face up when clockwise from above, so the sign is turned; one wound the
            // other way would lower the sum.
            const float clockwiseArea = -PolygonMath::SignedArea(Loop{corner(0), corner(1), corner(2)});
            area += clockwiseArea;
            // Slivers still add to the area, but their middle is too close to an edge to be
            // judged.
            if (clockwiseArea < 1e-4f) continue;
            EXPECT_TRUE(PolygonMath::Contains(loops, (corner(0) + corner(1) + corner(2)) / 3.0f));
        }
        // Triangles inside the shape with the right total leave no room for gaps or overlaps.
        EXPECT_NEAR(area, 4.75f, 1e-3f) << yaw;
    }
}

TEST(PolygonFill, NeedsOneQuadForARectangleAlongItsAxes) {
    MeshData mesh;
    // The second loop has two points and must add no vertices.
    PolygonFill().Trapezoids(std::vector<Loop>{{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{5, 5}, {6, 6}}}, 0.0f, mesh);
    EXPECT_THAT(mesh.vertices,
                testing::ElementsAre(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(2, 0, 1), Vector3(2, 0, 0)));
}

}  // namespace
}  // namespace omvira
