#pragma once

#include <vector>

#include "omvira/geometry/Loop.h"

namespace omvira {

/// Straightens a loop onto the room's two axes, so that walls and table edges come out square.
class PolygonSnapper {
public:
    static constexpr float SnapDegrees = 10.0f;    ///< an edge this close to an axis is turned onto it
    static constexpr float MergeDistance = 0.05f;  ///< m; snapped lines this close across are one line
    static constexpr float MinEdge = 0.05f;        ///< m; closer corners are merged
    static constexpr float MaxDent = 0.1f;         ///< m; a shorter edge that breaks a straight line is dropped
    static constexpr float MaxAreaChange = 0.15f;  ///< share of the loop's area
    static constexpr float MaxMove = 0.1f;         ///< m that a corner may lie from the loop

    /// False, with `output` empty, when no edge lies near an axis of `yaw` or the result strays from the loop.
    bool Snap(LoopView loop, float yaw, Loop& output);

private:
    enum class SnapAxis { None, X, Z };

    struct Line {
        Vector2 point;  ///< the middle of the edge
        Vector2 direction;
        float length = 0.0f;
        SnapAxis axis = SnapAxis::None;
    };

    static bool AreOnOneLine(const Line& a, const Line& b);

    /// True when an edge was snapped.
    bool FindLines(LoopView loop, float yaw);
    void DropDents();
    void MergeParallel();
    void FindCorners();
    void DropShortEdges();
    [[nodiscard]] bool IsCloseTo(LoopView loop) const;

    std::vector<Line> lines;
    Loop corners;
};

}  // namespace omvira
