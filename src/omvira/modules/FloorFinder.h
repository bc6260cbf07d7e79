#pragma once

#include <optional>
#include <span>

#include "omvira/Prelude.h"

namespace omvira {

class OmviraManager;

enum class FloorSource { Scan, Plane, VirtualGround, Fallback };

struct FloorEstimate {
    float height = 0.0f;  ///< in the world
    FloorSource source = FloorSource::Fallback;

    [[nodiscard]] bool IsMeasured() const { return source != FloorSource::Fallback; }
};

/// Finds the floor under the user.
namespace FloorFinder {

inline constexpr float MaxDepthBelowCamera = 3.0f;  ///< metres
inline constexpr float MinPlaneArea = 0.5f;         ///< m²

struct PlaneSample {
    float y = 0.0f;
    bool isHorizontalUp = false;
    bool isTracking = false;
    bool isSubsumed = false;
    float area = 0.0f;  ///< m²
};

/// When nothing better is known, the floor is guessed to lie `phoneHeight` below the camera.
FloorEstimate Find(const OmviraManager* manager, float phoneHeight);

/// The first height that is known; not-a-number is unknown.
FloorEstimate Resolve(float scanFloor, float planeFloor, std::optional<float> virtualGround, float cameraY,
                      float phoneHeight);

/// The height of the lowest plane that could be the floor, or not-a-number.
float LowestFloorPlane(std::span<const PlaneSample> planes, float cameraY);

}  // namespace FloorFinder
}  // namespace omvira
