#pragma once

#include <vector>

#include "omvira/geometry/LoopPool.h"
#include "omvira/geometry/PolygonSimplifier.h"
#include "omvira/geometry/PolygonSnapper.h"
#include "omvira/model/surfaces/SurfaceBuildSettings.h"
#include "omvira/model/surfaces/SurfaceShape.h"

namespace omvira {

/// Makes clean outlines of ragged ones, and decides whether they are worth replacing those already drawn.
class OutlineFinder {
public:
    static constexpr float RectangleFill = 0.85f;   ///< share of its rectangle from which a raised outline becomes it
    static constexpr float RedrawDistance = 0.05f;  ///< m; outlines this close count as unchanged
    static constexpr float JumpDistance = 0.15f;    ///< m; outlines farther apart are replaced at once
    static constexpr int PendingRedraws = 3;        ///< builds in a row after which a change between the two wins
    static constexpr float RedrawDegrees = 1.0f;    ///< a larger turn of the room's axes replaces the outline

    void FindOutlines(LoopsView traced, const SurfaceBuildSettings& settings, SurfaceShape& shape);

private:
    void Tidy(const Loop& scanned, const SurfaceBuildSettings& settings, Loop& output);

    /// Drops the holes that squaring has pushed out of their surface. False when two surfaces now overlap.
    bool FitTogether();

    PolygonSimplifier simplifier;
    PolygonSnapper snapper;
    LoopPool pool;
    Loop simplified;
    std::vector<Loop> candidates;
};

}  // namespace omvira
