/*
 * Turns a grid's shown cells into a flat fill, an outline and, on request, side walls below it. A
 * signed field, positive inside, is sampled at the cell centres, and each square of four
 * neighbouring centres is filled where the field is above zero. Squares that the contour crosses
 * also leave their piece of it in `segments`, from which the outline and the walls are made.
 * `field` and `segments` are refilled by each `Build`, so only the smoothing switch affects the
 * next call.
 */
#include "omvira/model/surfaces/MarchingSquaresMesher.h"

#include <array>
#include <span>

#include "omvira/scan/map/SurfaceGrid.h"

namespace omvira {
namespace {

constexpr int CornerCount = 4;
constexpr std::array<int, CornerCount> CornerX{0, 1, 1, 0};
constexpr std::array<int, CornerCount> CornerZ{0, 0, 1, 1};
constexpr float MinSquaredSegment = 1e-8f;  ///< m²

int Next(int corner) {
    return (corner + 1) % CornerCount;
}

int Previous(int corner) {
    return (corner + CornerCount - 1) % CornerCount;
}

// The sign comes from whether the cell is shown and only the size from its score, so the contour
// cannot disagree with the shown cells: a shown cell 0.3 under the threshold gets 0.05, not -0.3.
// The margin also keeps crossings off the cell centres.
float FieldValue(const SurfaceGrid& grid, int index) {
    constexpr float Margin = MarchingSquaresMesher::MinInsideValue;
    const float value = grid.ScoreAt(index) - SurfaceEvidence::OccupiedThreshold;
    return grid.IsShown(index) ? std::max(value, Margin) : std::min(value, -Margin);
}

/// Blurs with (1, 2, 1) along `step`; at the grid's edge a cell stands in for its missing neighbour.
void Blur(const SurfaceGrid& grid, const Vector2Int& step, std::span<const float> source, std::span<float> target) {
    for (int z = 0; z < grid.Depth(); ++z) {
        for (int x = 0; x < grid.Width(); ++x) {
            const float own = source[grid.IndexOf(x, z)];
            const auto at = [&](int cellX, int cellZ) {
                return grid.Contains(cellX, cellZ) ? source[grid.IndexOf(cellX, cellZ)] : own;
            };
            target[grid.IndexOf(x, z)] = (at(x - step.x, z - step.y) + 2.0f * own + at(x + step.x, z + step.y)) * 0.25f;
        }
    }
}

/// Appends a counter-clockwise convex polygon as a fan that faces up.
void AddPolygon(std::span<const Vector3> polygon, MeshData& mesh) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    for (uint32_t i = 2; i < polygon.size(); ++i) {
        mesh.triangles.insert(mesh.triangles.end(), {first, first + i, first + i - 1});
    }
}

void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, MeshData& mesh) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {a, b, c});
    mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2});
}

/// One quad for the full squares from `first` up to `end`.
void AddRun(const SurfaceGrid& grid, int first, int end, int z, float height, MeshData& mesh) {
    if (first == end) return;
    AddPolygon(std::array{grid.CellCenter(first, z, height), grid.CellCenter(end, z, height),
                          grid.CellCenter(end, z + 1, height), grid.CellCenter(first, z + 1, height)},
               mesh);
}

}  // namespace

/// Four cell centres, counter-clockwise. Edge j runs from corner j to the next.
struct MarchingSquaresMesher::Square {
    std::array<Vector3, CornerCount> corners;
    std::array<float, CornerCount> values;

    [[nodiscard]] bool IsInside(int corner) const { return values[corner] > 0.0f; }
    [[nodiscard]] bool IsCrossed(int edge) const { return IsInside(edge) != IsInside(Next(edge)); }
    [[nodiscard]] bool IsFull() const { return IsInside(0) && IsInside(1) && IsInside(2) && IsInside(3); }
    // Going once round the corners, the inside state changes an even number of times, so three
    // crossed edges imply the fourth.
    [[nodiscard]] bool IsSaddle() const { return IsCrossed(0) && IsCrossed(1) && IsCrossed(2); }
    [[nodiscard]] bool IsCenterInside() const { return values[0] + values[1] + values[2] + values[3] > 0.0f; }

    [[nodiscard]] Vector3 Crossing(int edge) const {
        // Only for a crossed edge: one value is above zero and the other is not, so the divisor
        // cannot be zero. Values 0.25 and -0.75 put the crossing a quarter of the way along.
        return Lerp(corners[edge], corners[Next(edge)], values[edge] / (values[edge] - values[Next(edge)]));
    }

    void AddInsideTo(MeshData& mesh) const {
        std::array<Vector3, 2 * CornerCount> polygon;
        size_t count = 0;
        // Each inside corner is followed by the crossing on the edge after it, which keeps the
        // points in order round the square. With only corner 0 inside, the result is corner 0,
        // crossing 0, crossing 3.
        for (int j = 0; j < CornerCount; ++j) {
            if (IsInside(j)) polygon[count++] = corners[j];
            if (IsCrossed(j)) polygon[count++] = Crossing(j);
        }
        AddPolygon(std::span(polygon).first(count), mesh);
    }
};

void MarchingSquaresMesher::Build(const SurfaceGrid& grid, float height, std::optional<float> occluderBottom,
                                  SurfaceMeshData& output) {
    output.Clear();
    segments.clear();
    PrepareField(grid);
    for (int z = 0; z < grid.Depth() - 1; ++z) AddRow(grid, z, height, output.fill);
    AddOutline(output);
    if (occluderBottom && height - *occluderBottom >= MinOccluderHeight) AddOccluder(*occluderBottom, output);
}

void MarchingSquaresMesher::PrepareField(const SurfaceGrid& grid) {
    field.resize(grid.CellCount());
    if (!smoothEdges) {
        for (int i = 0; i < grid.CellCount(); ++i) field[i] = FieldValue(grid, i);
        return;
    }
    for (int i = 0; i < grid.CellCount(); ++i) field[i] = grid.IsShown(i) ? 1.0f : -1.0f;
    blurred.resize(field.size());
    // Away from the grid's edge, a lone shown cell drops to 0 in the first pass and to -0.5 in the
    // second, so smoothing removes it. `blurred` is needed because a pass must not overwrite
    // values that it still reads.
    Blur(grid, {1, 0}, field, blurred);
    Blur(grid, {0, 1}, blurred, field);
}

void MarchingSquaresMesher::AddRow(const SurfaceGrid& grid, int z, float height, MeshData& fill) {
    // Full squares are gathered into one quad until another kind of square ends the run. With
    // width 6 and only square 2 not full, the runs go from centre 0 to 2 and from centre 3 to 5.
    int runStart = 0;
    for (int x = 0; x < grid.Width() - 1; ++x) {
        Square square;
        for (int j = 0; j < CornerCount; ++j) {
            square.corners[j] = grid.CellCenter(x + CornerX[j], z + CornerZ[j], height);
            square.values[j] = field[grid.IndexOf(x + CornerX[j], z + CornerZ[j])];
        }
        if (square.IsFull()) continue;
        AddRun(grid, runStart, x, z, height, fill);
        runStart = x + 1;
        AddSquare(square, fill);
    }
    AddRun(grid, runStart, grid.Width() - 1, z, height, fill);
}

void MarchingSquaresMesher::AddSquare(const Square& square, MeshData& fill) {
    if (!square.IsSaddle()) {
        square.AddInsideTo(fill);
        std::optional<Vector3> from;
        for (int j = 0; j < CornerCount; ++j) {
            if (!square.IsCrossed(j)) continue;
            if (from) segments.push_back({*from, square.Crossing(j)});
            from = square.Crossing(j);
        }
        return;
    }

    // The contour cuts off the two corners that lie on the other side of it than the centre.
    const bool isJoined = square.IsCenterInside();
    // Corner values 1, -0.2, 1, -0.2 sum to 1.6, so the inside corners are joined and corners 1
    // and 3 are cut off. With 0.1, -1, 0.1, -1 the centre is outside, and corners 0 and 2 become
    // separate triangles.
    if (isJoined) square.AddInsideTo(fill);
    for (int j = 0; j < CornerCount; ++j) {
        if (square.IsInside(j) == isJoined) continue;
        const Segment cut{square.Crossing(Previous(j)), square.Crossing(j)};
        if (!isJoined) AddTriangle(square.corners[j], cut.from, cut.to, fill);
        segments.push_back(cut);
    }
}

void MarchingSquaresMesher::AddOutline(SurfaceMeshData& output) const {
    for (const auto& [a, b] : segments) {
        if (LengthSquared(b - a) < MinSquaredSegment) continue;
        // Half a width is added at both ends so that the quads of neighbouring segments overlap at
        // a bend.
        const Vector3 along = Normalized(b - a) * (SurfaceMeshData::OutlineWidth * 0.5f);
        const Vector3 right(along.z, 0.0f, -along.x);
        output.outline.AppendQuad(a - along + right, a - along - right, b + along - right, b + along + right);
        output.outlineLength += Distance(a, b);
    }
}

void MarchingSquaresMesher::AddOccluder(float bottom, SurfaceMeshData& output) const {
    output.occluder = output.fill;
    for (const auto& [a, b] : segments) output.occluder.AppendQuad(a, b, WithY(b, bottom), WithY(a, bottom));
}

}  // namespace omvira
