/*
 * Adds points to the painter's current path, with arcs broken into short straight lines.
 */
#include "engine/ui/Painter.h"

namespace engine {
namespace {

constexpr float ArcStepDegrees = 3.0f;

}  // namespace

void Painter::LineTo(const Vector2& point) {
    // A path may begin without `MoveTo`.
    if (path.empty()) path.emplace_back();
    path.back().push_back(point);
}

void Painter::Arc(const Vector2& center, float radius, float fromDegrees, float toDegrees) {
    const float difference = toDegrees - fromDegrees;
    // An end before the start goes on through 0°: from 270 to 90 sweeps 180 degrees, in 60 steps.
    // More than a full turn is cut to one.
    const float sweep = difference < 0.0f ? Repeat(difference, 360.0f) : std::min(difference, 360.0f);
    const int steps = std::max(1, CeilToInt(sweep / ArcStepDegrees));
    for (int i = 0; i <= steps; ++i) {
        const float angle = (fromDegrees + sweep * static_cast<float>(i) / static_cast<float>(steps)) * DegToRad;
        LineTo(center + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
}

}  // namespace engine
