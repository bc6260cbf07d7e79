#pragma once

#include "engine/math/Matrix.h"
#include "omvira/Prelude.h"

/// From depths to points, and from points to the way their surface faces.
namespace omvira::DepthGeometry {

inline constexpr float MinViewCosine = 1e-4f;
inline constexpr float MinNormalLength = 1e-8f;

/// `depth` is measured along the camera's forward axis, not along the ray.
inline Vector3 PointFromDepth(const Vector3& cameraPosition, const Vector3& cameraForward, const Vector3& rayDirection,
                              float depth) {
    const float cosine = Dot(cameraForward, rayDirection);
    return cosine > MinViewCosine ? cameraPosition + rayDirection * (depth / cosine) : cameraPosition;
}

/// The unit direction through a viewport point, in the projection's space, which looks along −z.
inline Vector3 ViewDirection(const Matrix4x4& inverseProjection, const Vector2& viewport) {
    const Vector4 near = inverseProjection * Vector4(viewport * 2.0f - 1.0f, -1.0f, 1.0f);
    const Vector4 far = inverseProjection * Vector4(viewport * 2.0f - 1.0f, 1.0f, 1.0f);
    return Normalized(Vector3(far) / far.w - Vector3(near) / near.w);
}

/// Whether the side of the surface that the camera sees faces up.
inline bool IsUpFacing(const Vector3& tangentA, const Vector3& tangentB, const Vector3& toCamera, float minCosine) {
    const Vector3 normal = Cross(tangentA, tangentB);
    const float length = Length(normal);
    const float rise = Dot(toCamera, normal) < 0.0f ? -normal.y : normal.y;
    return length > MinNormalLength && rise >= length * minCosine;
}

/// Facing up or down.
inline bool IsHorizontal(const Vector3& tangentA, const Vector3& tangentB, float minCosine) {
    const Vector3 normal = Cross(tangentA, tangentB);
    const float length = Length(normal);
    return length > MinNormalLength && std::abs(normal.y) >= length * minCosine;
}

}  // namespace omvira::DepthGeometry
