#pragma once

#include "engine/render/MeshData.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The meshes of one surface level, in map x and z, with y = 0 at the level's height.
struct SurfaceMeshData {
    static constexpr float OutlineWidth = 0.01f;  ///< metres

    MeshData fill;
    MeshData outline;
    MeshData occluder;           ///< a block down to y = −1, to be scaled to the level's height above the floor
    MeshData steady;             ///< whole cells, a little beyond the fill, for writing depth
    float outlineLength = 0.0f;  ///< metres

    /// The area of the triangles seen from above, in m².
    static float AreaOf(const MeshData& mesh);

    [[nodiscard]] float FillArea() const { return AreaOf(fill); }
    void Clear();
};

}  // namespace omvira
