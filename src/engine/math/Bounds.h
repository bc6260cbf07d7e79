/*
 * Keeps a box as two opposite corners, derives centre and size from them, and grows or transforms
 * it.
 */
#pragma once

#include "engine/math/Matrix.h"

namespace engine {

/// An axis-aligned box.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds FromCenterAndSize(const Vector3& center, const Vector3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    [[nodiscard]] Vector3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vector3 Size() const { return max - min; }
    [[nodiscard]] Vector3 Extents() const { return Size() * 0.5f; }

    void Encapsulate(const Vector3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Encapsulate(const Bounds& other) {
        // Two corners are enough, since minimum and maximum are taken on each axis by itself.
        Encapsulate(other.min);
        Encapsulate(other.max);
    }

    /// The smallest box around this one after an affine transform.
    [[nodiscard]] Bounds Transformed(const Matrix4x4& matrix) const {
        const Vector3 size = Size();
        // Each matrix column is the image of one axis. Absolute values let its reach add up
        // whatever its sign: a size of (2, 4, 6) turned 90° about z becomes (4, 2, 6). Only the
        // centre takes the translation.
        return FromCenterAndSize(MultiplyPoint(matrix, Center()), glm::abs(Vector3(matrix[0])) * size.x +
                                                                      glm::abs(Vector3(matrix[1])) * size.y +
                                                                      glm::abs(Vector3(matrix[2])) * size.z);
    }
};

}  // namespace engine
