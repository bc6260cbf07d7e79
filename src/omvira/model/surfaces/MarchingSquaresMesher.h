#pragma once

#include <optional>
#include <vector>

#include "omvira/model/surfaces/SurfaceMeshData.h"

namespace omvira {

class SurfaceGrid;

/// Meshes the shown cells of a grid as they are, with rounded edges, by marching squares over the cell centres.
class MarchingSquaresMesher {
public:
    static constexpr float MinInsideValue = 0.05f;     ///< least distance of a cell's field value from the contour
    static constexpr float MinOccluderHeight = 0.15f;  ///< m; a lower surface gets no occluder

    /// Replaces `output` by a fill and an outline at `height`, and an occluder down to `occluderBottom`.
    void Build(const SurfaceGrid& grid, float height, std::optional<float> occluderBottom, SurfaceMeshData& output);

    /// On, edges follow the blurred shown cells; off, they follow the cells' scores.
    [[nodiscard]] bool SmoothEdges() const { return smoothEdges; }
    void SetSmoothEdges(bool value) { smoothEdges = value; }

private:
    struct Square;

    struct Segment {
        Vector3 from;
        Vector3 to;
    };

    void PrepareField(const SurfaceGrid& grid);
    void AddRow(const SurfaceGrid& grid, int z, float height, MeshData& fill);
    void AddSquare(const Square& square, MeshData& fill);
    void AddOutline(SurfaceMeshData& output) const;
    void AddOccluder(float bottom, SurfaceMeshData& output) const;

    std::vector<float> field;  ///< positive inside the surface
    std::vector<float> blurred;
    std::vector<Segment> segments;
    bool smoothEdges = true;
};

}  // namespace omvira
