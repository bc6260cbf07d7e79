#pragma once

#include <span>

#include "ar/RaycastManager.h"
#include "omvira/placement/IPlacementSurface.h"
#include "omvira/placement/IWallPlacementSurface.h"

namespace omvira {

class RoomScanner;

/// Finds floors, table tops and walls in the real room. It stands on the AR origin's object.
/// Once the room is scanned, floors and table tops come from the scan alone, and walls from the scan first.
class ARPlacementSurface final : public Component, public IPlacementSurface, public IWallPlacementSurface {
public:
    std::optional<Pose> TryGetPose(const Vector2& screenPosition) override;
    std::optional<Pose> TryGetWallPose(const Vector2& screenPosition) override;

    /// Whatever is not a plane passes too.
    static bool IsHorizontal(const ar::Hit& hit);

    /// None when no hit is horizontal.
    static const ar::Hit* FirstHorizontal(std::span<const ar::Hit> candidates);

    /// At the height of the plane's group, so that all that stands on one table top stands at one height.
    [[nodiscard]] Pose SnapToSurface(const ar::Hit& hit) const;

private:
    /// None while there is no model.
    [[nodiscard]] const RoomScanner* ScannerWithModel() const;

    /// Nearest first. Valid until the next call.
    std::span<const ar::Hit> HitPlanes(const Vector2& screenPosition);

    std::vector<ar::Hit> hits;
};

}  // namespace omvira
