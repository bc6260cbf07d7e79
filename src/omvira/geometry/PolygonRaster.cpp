/*
 * Supplies the two steps that the row filling templates build on: the range of rows to scan, and
 * the crossings of one row's centre line, which the templates then sort and pair.
 */
#include "omvira/geometry/PolygonRaster.h"

namespace omvira::PolygonRaster {

RowRange GetRows(LoopView polygon, float cellSize) {
    if (!PolygonMath::IsFillable(polygon)) return {};
    const auto [lowest, highest] = std::minmax_element(polygon.begin(), polygon.end(),
                                                       [](const Vector2& a, const Vector2& b) { return a.y < b.y; });
    // With cells of 0.5 m, heights from 0.6 to 1.2 give rows 1 to 2. The centre of row 2, at 1.25,
    // lies outside, so that row simply gets no crossings.
    return {FloorToInt(lowest->y / cellSize), FloorToInt(highest->y / cellSize)};
}

void AddCrossings(LoopView polygon, float z, std::vector<float>& crossings) {
    // A closed loop adds an even number of crossings, which the pairing relies on.
    ForEachEdge(polygon, [&](const Vector2& p, const Vector2& q) {
        if (const std::optional<float> x = PolygonMath::CrossingAt(p, q, z)) crossings.push_back(*x);
    });
}

}  // namespace omvira::PolygonRaster
