#pragma once

#include <vector>

#include "engine/render/MeshData.h"
#include "omvira/geometry/Loop.h"
#include "omvira/geometry/YawAxes.h"

namespace omvira {

/// Fills loops with flat quads, cut into strips along the x axis of a yaw.
class PolygonFill {
public:
    static constexpr float SameHeight = 1e-5f;  ///< m; closer coordinates count as equal

    /// Appends upward quads at y = 0, by the even-odd rule. Loops that are not `PolygonMath::IsFillable` are ignored.
    void Trapezoids(LoopsView loops, float yaw, MeshData& mesh);

private:
    /// The ends are (along, across); `low` is the one with less across.
    struct Edge {
        Vector2 low;
        Vector2 high;

        [[nodiscard]] float At(float height) const { return Lerp(low.x, high.x, InverseLerp(low.y, high.y, height)); }
    };

    /// How far along an edge lies at three heights of a strip.
    struct Span {
        float low;
        float high;
        float middle;

        static bool ByMiddle(const Span& a, const Span& b) { return a.middle < b.middle; }
    };

    void AddEdges(LoopView loop, const YawAxes& axes);
    void AddStrip(float low, float high, const YawAxes& axes, MeshData& mesh);

    std::vector<float> levels;
    std::vector<Edge> edges;
    std::vector<Span> spans;
};

}  // namespace omvira
