/*
 * Traces the grid's shown cells into loops, lets `OutlineFinder` settle which loops to draw, and
 * meshes these as a fill and a mitred ribbon; two other builds make whole-cell meshes straight
 * from the grid. `BuildClean` empties all of the output and rewrites the shown cells to match the
 * drawn loops, so it has to run before `BuildSteady` and `BuildOccluder` if their meshes are to
 * survive and agree with the fill. Those two share `mask`, which each of them refills.
 */
#include "omvira/model/surfaces/SurfaceMeshBuilder.h"

#include "omvira/geometry/MaskMorphology.h"
#include "omvira/geometry/PolygonRaster.h"
#include "omvira/scan/map/SurfaceGrid.h"

namespace omvira {
namespace {

constexpr float HalfWidth = SurfaceMeshData::OutlineWidth * 0.5f;
constexpr float MinBisector = 1e-4f;  ///< two edges whose directions sum to less turn fully back

/// Shows the runs of map cells that it receives, as far as the grid allows.
struct ShownCells {
    SurfaceGrid& grid;

    void AddRun(int row, int first, int last) const {
        // Rows and columns arrive in map cells, with `last` included. With origin 10 and width 5,
        // the run 8 to 12 covers columns 0 to 2.
        const int z = row - grid.OriginZ();
        if (z < 0 || z >= grid.Depth()) return;
        const int end = std::min(last - grid.OriginX() + 1, grid.Width());
        for (int x = std::max(first - grid.OriginX(), 0); x < end; ++x) {
            const int index = grid.IndexOf(x, z);
            grid.SetShown(index, !grid.IsBlocked(index) && grid.StateAt(index) != CellState::Carved);
        }
    }
};

Vector2 LeftOf(const Vector2& direction) {
    return {-direction.y, direction.x};
}

/// From a corner to the left rim of the outline's ribbon.
Vector2 MiterOffset(const Vector2& incoming, const Vector2& outgoing) {
    constexpr float MaxMiter = SurfaceMeshBuilder::MaxMiter;
    const Vector2 bisector = LeftOf(incoming + outgoing);
    if (Length(bisector) < MinBisector) return LeftOf(incoming) * HalfWidth;
    const Vector2 miter = Normalized(bisector);
    // The offset grows by one over the cosine of half the turn, so that the ribbon keeps its
    // width: at a right angle it is 1.41 half widths. Holding the cosine at 1/3 or more stops
    // sharp corners from shooting out beyond 3.
    return miter * (HalfWidth / std::max(Dot(miter, LeftOf(incoming)), 1.0f / MaxMiter));
}

void AddOutline(LoopView loop, SurfaceMeshData& output) {
    MeshData& ribbon = output.outline;
    const int count = static_cast<int>(loop.size());
    const auto first = static_cast<uint32_t>(ribbon.vertices.size());
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        const Vector2& point = loop[i];
        const Vector2 offset =
            MiterOffset(Normalized(point - loop[(i + count - 1) % count]), Normalized(loop[next] - point));
        ribbon.vertices.insert(ribbon.vertices.end(), {AtHeight(point - offset, 0.0f), AtHeight(point + offset, 0.0f)});
        // Each corner adds its right and left rim once, and the edges on both sides share them.
        // The modulo closes the loop: with four corners, the last edge joins vertices 6 and 7 to 0
        // and 1, counted from `first`.
        const uint32_t a = first + 2 * i;
        const uint32_t b = first + 2 * next;
        ribbon.triangles.insert(ribbon.triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
        output.outlineLength += Distance(point, loop[next]);
    }
}

Vector2 CornerOf(const SurfaceGrid& grid, int x, int z) {
    return Vector2(grid.OriginX() + x, grid.OriginZ() + z) * MapCells::CellSize;
}

/// One upward quad for each run of at most `maxRun` cells.
void AddCells(const SurfaceGrid& grid, MaskView cells, int maxRun, MeshData& mesh) {
    for (int z = 0; z < grid.Depth(); ++z) {
        ForEachRun(cells.subspan(grid.IndexOf(0, z), grid.Width()), true, [&](int start, int end) {
            // A run of 45 cells with `maxRun` 20 becomes quads of 20, 20 and 5 cells.
            for (int x = start; x < end; x += maxRun) {
                const Vector2 min = CornerOf(grid, x, z);
                const Vector2 max(CornerOf(grid, std::min(x + maxRun, end), z).x, min.y + MapCells::CellSize);
                mesh.AppendQuad({min.x, 0.0f, min.y}, {min.x, 0.0f, max.y}, {max.x, 0.0f, max.y}, {max.x, 0.0f, min.y});
            }
        });
    }
}

void AddWall(const Vector2& from, const Vector2& to, MeshData& mesh) {
    mesh.AppendQuad(AtHeight(from, 0.0f), AtHeight(to, 0.0f), AtHeight(to, -1.0f), AtHeight(from, -1.0f));
}

/// A wall under each side of the cell that has no neighbour.
void AddWalls(const SurfaceGrid& grid, MaskView cells, int x, int z, MeshData& mesh) {
    // Cells beyond the grid count as missing, which closes the block at the grid's border too.
    const auto isOpen = [&](int dx, int dz) {
        return !grid.Contains(x + dx, z + dz) || !cells[grid.IndexOf(x + dx, z + dz)];
    };
    const Vector2 min = CornerOf(grid, x, z);
    const Vector2 max = min + MapCells::CellSize;
    if (isOpen(0, -1)) AddWall(min, {max.x, min.y}, mesh);
    if (isOpen(0, 1)) AddWall({min.x, max.y}, max, mesh);
    if (isOpen(-1, 0)) AddWall(min, {min.x, max.y}, mesh);
    if (isOpen(1, 0)) AddWall({max.x, min.y}, max, mesh);
}

}  // namespace

SurfaceMeshBuilder::SurfaceMeshBuilder() : tracer(MapCells::CellSize) {}

void SurfaceMeshBuilder::BuildClean(SurfaceGrid& grid, const SurfaceBuildSettings& settings, SurfaceShape& shape,
                                    SurfaceMeshData& output) {
    output.Clear();
    tracer.Trace(grid.Shown(), grid.Width(), grid.Depth(), grid.OriginX(), grid.OriginZ(), traced);
    outlineFinder.FindOutlines(traced, settings, shape);
    polygonFill.Trapezoids(shape.loops, settings.Yaw(), output.fill);
    for (const Loop& loop : shape.loops) AddOutline(loop, output);
    // Comes last because it overwrites the shown cells that tracing read. The drawn loops may be
    // those of an earlier build.
    ShowCellsInside(grid, shape.loops);
}

void SurfaceMeshBuilder::BuildClean(SurfaceGrid& grid, const SurfaceBuildSettings& settings, SurfaceMeshData& output) {
    // An empty shape has no loops to keep, so the new outline is taken.
    SurfaceShape ownShape;
    BuildClean(grid, settings, ownShape, output);
}

void SurfaceMeshBuilder::BuildSteady(const SurfaceGrid& grid, SurfaceMeshData& output) {
    MarkCells(mask, grid.CellCount(), [shown = grid.Shown(), logOdds = grid.LogOdds()](int i) {
        return shown[i] | SurfaceEvidence::IsConfirmed(logOdds[i]);
    });
    grown.resize(mask.size());
    MaskMorphology::Dilate(mask, grown, grid.Width(), grid.Depth());
    output.steady.Clear();
    AddCells(grid, grown, MaxSteadyRun, output.steady);
}

void SurfaceMeshBuilder::BuildOccluder(const SurfaceGrid& grid, SurfaceMeshData& output) {
    MarkCells(mask, grid.CellCount(), [shown = grid.Shown(), logOdds = grid.LogOdds()](int i) {
        return shown[i] & SurfaceEvidence::IsConfirmed(logOdds[i]);
    });
    output.occluder.Clear();
    AddCells(grid, mask, grid.Width(), output.occluder);
    // Walls are added cell by cell, since only sides without a neighbour get one. At width 10,
    // index 23 is column 3 of row 2.
    for (int i = FindCell(mask, 0, true); i < grid.CellCount(); i = FindCell(mask, i + 1, true)) {
        AddWalls(grid, mask, i % grid.Width(), i / grid.Width(), output.occluder);
    }
}

void SurfaceMeshBuilder::ShowCellsInside(SurfaceGrid& grid, LoopsView loops) {
    const MaskSpan shown = grid.Shown();
    // The sink only touches cells in the runs it receives, so those outside the loops have to be
    // cleared first.
    std::fill(shown.begin(), shown.end(), false);
    ShownCells sink{grid};
    PolygonRaster::FillRows(loops, MapCells::CellSize, sink, crossings);
}

}  // namespace omvira
