#pragma once

#include <vector>

#include "omvira/geometry/ContourTracer.h"
#include "omvira/geometry/PolygonFill.h"
#include "omvira/model/surfaces/OutlineFinder.h"
#include "omvira/model/surfaces/SurfaceMeshData.h"

namespace omvira {

class SurfaceGrid;

/// Turns the filtered grid of one surface level into the meshes that are drawn.
class SurfaceMeshBuilder {
public:
    static constexpr float MaxMiter = 3.0f;  ///< half widths to which the outline's corners may reach
    static constexpr int MaxSteadyRun = 20;  ///< cells in one quad of the steady mesh

    SurfaceMeshBuilder();

    /// Clears `output`, then draws the fill and the outline, held steady by `shape`. Afterwards the grid shows the
    /// cells inside that outline, except blocked and carved ones.
    void BuildClean(SurfaceGrid& grid, const SurfaceBuildSettings& settings, SurfaceShape& shape,
                    SurfaceMeshData& output);

    /// With no memory of earlier outlines.
    void BuildClean(SurfaceGrid& grid, const SurfaceBuildSettings& settings, SurfaceMeshData& output);

    /// Rewrites only the steady mesh: the cells that are shown or confirmed, grown by one.
    void BuildSteady(const SurfaceGrid& grid, SurfaceMeshData& output);

    /// Rewrites only the occluder: the cells that are shown and confirmed, as a block one unit deep.
    void BuildOccluder(const SurfaceGrid& grid, SurfaceMeshData& output);

private:
    void ShowCellsInside(SurfaceGrid& grid, LoopsView loops);

    ContourTracer tracer;
    OutlineFinder outlineFinder;
    PolygonFill polygonFill;
    std::vector<Loop> traced;
    std::vector<float> crossings;
    CellMask mask;
    CellMask grown;
};

}  // namespace omvira
