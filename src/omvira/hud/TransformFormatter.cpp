/*
 * Turns an object's position, yaw and scale into two lines of text; both overloads share the
 * second line, and lengths and scale have two decimals.
 */
#include "omvira/hud/TransformFormatter.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace omvira::TransformFormatter {
namespace {

std::string Number(float value) {
    return FormatFixed(value, 2);
}

std::string RotationAndScale(float yawDegrees, float scaleMultiplier) {
    // Repeat brings the yaw into 0 to 360, so −90 shows as 270. Rounding can still reach 360, as
    // 359.7 does, and the remainder turns that into 0.
    return fmt::format("Rotation {}°    Scale {}x", RoundToInt(Repeat(yawDegrees, 360.0f)) % 360,
                       Number(scaleMultiplier));
}

}  // namespace

std::string Format(const Vector3& position, float yawDegrees, float scaleMultiplier) {
    return fmt::format("Position  X {}  Y {}  Z {} m\n{}", Number(position.x), Number(position.y), Number(position.z),
                       RotationAndScale(yawDegrees, scaleMultiplier));
}

std::string Format(const Vector3& position, float heightAboveSurface, float yawDegrees, float scaleMultiplier) {
    return fmt::format("Position  X {}  Z {} m    Height above surface {} m\n{}", Number(position.x),
                       Number(position.z), Number(heightAboveSurface), RotationAndScale(yawDegrees, scaleMultiplier));
}

}  // namespace omvira::TransformFormatter
