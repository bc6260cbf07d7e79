/*
 * Builds and checks matrices on top of GLM, whose columns are the images of the axes.
 */
#include "engine/math/Matrix.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

Matrix4x4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling whole columns stretches along the object's own axes, before the turn. The last row
    // stays (0, 0, 0, 1), which `MultiplyPoint` relies on.
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

Matrix4x4 ToMatrix(const Pose& pose) {
    return ComposeMatrix(pose.position, pose.rotation, Vector3(1.0f));
}

Matrix4x4 Perspective(float verticalDegrees, float aspect, float near, float far) {
    return glm::perspectiveRH_NO(verticalDegrees * DegToRad, aspect, near, far);
}

Matrix4x4 Inverse(const Matrix4x4& matrix) {
    // Divides by the determinant; when that is zero, the result is not finite.
    return glm::inverse(matrix);
}

bool IsFinite(const Matrix4x4& matrix) {
    return IsFinite(matrix[0]) && IsFinite(matrix[1]) && IsFinite(matrix[2]) && IsFinite(matrix[3]);
}

}  // namespace engine
