#pragma once

#include "engine/math/Pose.h"
#include "omvira/geometry/PolygonMath.h"

/// What the scan accepts from a sensor. Whatever fails these tests is dropped where it enters, before it can become
/// a cell index or the bound of a loop.
namespace omvira::ScanLimits {

inline constexpr float MaxPlaneExtent = 100.0f;  ///< metres across one AR plane or wall

/// Not-a-number is never plausible.
inline bool IsPlausible(float coordinate) {
    return std::abs(coordinate) <= PolygonMath::MaxCoordinate;
}

inline bool IsPlausible(const Vector2& point) {
    return IsPlausible(point.x) && IsPlausible(point.y);
}

inline bool IsPlausible(const Vector3& point) {
    return IsPlausible(point.x) && IsPlausible(point.y) && IsPlausible(point.z);
}

inline bool IsPlausible(const Pose& pose) {
    return IsPlausible(pose.position) && IsFinite(pose.rotation);
}

/// At least three plausible points, 2D or 3D, that stay within `MaxPlaneExtent` of the first.
template <class Points>
bool IsPlausibleOutline(const Points& outline) {
    const auto fits = [&](const auto& point) {
        return IsPlausible(point) && Distance(point, outline.front()) <= MaxPlaneExtent;
    };
    return outline.size() >= 3 && std::all_of(outline.begin(), outline.end(), fits);
}

}  // namespace omvira::ScanLimits
