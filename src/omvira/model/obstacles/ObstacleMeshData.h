#pragma once

#include "engine/render/MeshData.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The meshes of all obstacle boxes or of all walls, in map space.
struct ObstacleMeshData {
    MeshData fill;
    MeshData outline;

    void Clear();

    /// Adds a square tube without end caps to the outline; `width` in metres.
    void AddBar(const Vector3& from, const Vector3& to, float width);
};

}  // namespace omvira
