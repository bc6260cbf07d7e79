/*
 * Blends the slopes of random gradients at the four corners of the unit cell around a point.
 * Gradients are computed anew from the corner's coordinates, so no table is kept and equal input
 * gives equal noise.
 */
#include "engine/math/Noise.h"

#include "engine/math/Random.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

/// Unit gradients reach ±√½ at most, and this makes it ±½.
constexpr float Gain = std::numbers::sqrt2_v<float> / 2.0f;

Vector2 GradientAt(const Vector2Int& corner) {
    // Without the unsigned 32-bit cast, a negative y would be sign-extended over the bits of x.
    const std::uint64_t seed = static_cast<std::uint64_t>(corner.x) << 32 | static_cast<std::uint32_t>(corner.y);
    const float angle = Random(seed).Range(0.0f, 2.0f * Pi);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

float SmoothNoise(float x, float y) {
    const Vector2Int cell(FloorToInt(x), FloorToInt(y));
    const Vector2 within = Vector2(x, y) - Vector2(cell);
    const auto slopeOf = [&](const Vector2Int& corner) {
        // A slope is zero at its own corner, so whole coordinates give exactly 0.5.
        return Dot(GradientAt(cell + corner), within - Vector2(corner));
    };
    const float below = SmoothStep(slopeOf({0, 0}), slopeOf({1, 0}), within.x);
    const float above = SmoothStep(slopeOf({0, 1}), slopeOf({1, 1}), within.x);
    return Clamp01(0.5f + Gain * SmoothStep(below, above, within.y));
}

}  // namespace engine
