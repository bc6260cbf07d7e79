#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"
#include "omvira/core/config/RouteStop.h"

/// In the space of an image's content: x along the image's width, z up its height, y out towards the viewer.
namespace omvira::RouteArrowMath {

/// Empty for None.
std::string_view Words(RouteArrow arrow);

/// Zero for None.
Vector3 Direction(RouteArrow arrow);

/// Turns +z into the direction, and keeps the arrow flat on the image where it can.
Quaternion Rotation(RouteArrow arrow);

}  // namespace omvira::RouteArrowMath
