#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

/// The values line of the edit panel.
namespace omvira::TransformFormatter {

std::string Format(const Vector3& position, float yawDegrees, float scaleMultiplier);

/// For an object on a scanned surface, whose height above it says more than its y.
std::string Format(const Vector3& position, float heightAboveSurface, float yawDegrees, float scaleMultiplier);

}  // namespace omvira::TransformFormatter
