#pragma once

#include <array>

#include "engine/math/Pose.h"
#include "omvira/Prelude.h"

/// For detector plug-ins: from the convention of computer vision (x right, y down, z forward) to the view camera's.
namespace omvira::PoseConversion {

/// Indexed `[row][column]`.
using Matrix3x3 = std::array<std::array<double, 3>, 3>;

inline Vector3 Column(const Matrix3x3& matrix, std::size_t column) {
    return {matrix[0][column], matrix[1][column], matrix[2][column]};
}

inline Vector3 FlipY(const Vector3& v) {
    return {v.x, -v.y, v.z};
}

/// The pose of a target whose x runs along its width and whose y runs down its height; metres.
inline Pose OpenCvToViewCamera(const Matrix3x3& rotation, double x, double y, double z) {
    return {FlipY({x, y, z}), LookRotation(-FlipY(Column(rotation, 1)), -FlipY(Column(rotation, 2)))};
}

}  // namespace omvira::PoseConversion
