#pragma once

#include <array>

#include "engine/math/Bounds.h"

namespace engine {

/// The six planes around what a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& worldToClip) {
        const Matrix4x4 rows = glm::transpose(worldToClip);
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// False only when the box lies wholly behind one of the planes.
    [[nodiscard]] bool Touches(const Bounds& bounds) const {
        const Vector4 center(bounds.Center(), 1.0f);
        const Vector3 extents = bounds.Extents();
        return std::all_of(planes.begin(), planes.end(), [&](const Vector4& plane) {
            return Dot(plane, center) + Dot(glm::abs(Vector3(plane)), extents) >= 0.0f;
        });
    }

private:
    std::array<Vector4, 6> planes;
};

}  // namespace engine
