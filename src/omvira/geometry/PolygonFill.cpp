/*
 * Cuts loops into trapezoids with a sweep in the axes of the yaw. Trapezoids first gathers the
 * edges and corner heights of all fillable loops, so that holes and outer loops are paired
 * together, and then has AddStrip fill the band between each two neighbouring heights. An L shape
 * with corners at heights 0, 1 and 2 gives two strips.
 */
#include "omvira/geometry/PolygonFill.h"

#include "omvira/geometry/PolygonMath.h"

namespace omvira {

void PolygonFill::Trapezoids(LoopsView loops, float yaw, MeshData& mesh) {
    const YawAxes axes = AxesOf(yaw);
    levels.clear();
    edges.clear();
    for (const Loop& loop : loops) {
        if (PolygonMath::IsFillable(loop)) AddEdges(loop, axes);
    }
    std::sort(levels.begin(), levels.end());
    for (size_t i = 1; i < levels.size(); ++i) {
        if (levels[i] - levels[i - 1] > SameHeight) AddStrip(levels[i - 1], levels[i], axes, mesh);
    }
}

void PolygonFill::AddEdges(LoopView loop, const YawAxes& axes) {
    ForEachEdge(loop, [&](const Vector2& previous, const Vector2& current) {
        const Vector2 p = axes.ToLocal(previous);
        const Vector2 q = axes.ToLocal(current);
        // Each corner is `current` once, so pushing one end of the edge records every height.
        levels.push_back(q.y);
        // Level edges are left out: they have no height to interpolate over, and their ends
        // already bound the strips.
        if (std::abs(p.y - q.y) > SameHeight) edges.push_back(p.y < q.y ? Edge{p, q} : Edge{q, p});
    });
}

void PolygonFill::AddStrip(float low, float high, const YawAxes& axes, MeshData& mesh) {
    const float middle = (low + high) * 0.5f;
    spans.clear();
    for (const Edge& edge : edges) {
        // No corner lies between two neighbouring levels, so an edge that passes the middle spans
        // the whole strip.
        if (edge.low.y <= middle && middle < edge.high.y) {
            spans.push_back({edge.At(low), edge.At(high), edge.At(middle)});
        }
    }
    // Edges that meet in a corner are equal at `low` or `high`; the middle tells them apart.
    std::sort(spans.begin(), spans.end(), Span::ByMiddle);

    const auto corner = [&](float along, float across) { return AtHeight(axes.ToWorld(along, across), 0.0f); };
    for (size_t i = 0; i + 1 < spans.size(); i += 2) {
        const Span& left = spans[i];
        const Span& right = spans[i + 1];
        // Skips a pair that has no width at either end.
        if (right.low - left.low <= SameHeight && right.high - left.high <= SameHeight) continue;
        mesh.AppendQuad(corner(left.low, low), corner(left.high, high), corner(right.high, high),
                        corner(right.low, low));
    }
}

}  // namespace omvira
