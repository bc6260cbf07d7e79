#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Pose.h"

namespace engine {

/// An upright box: its top can be walked on, or it is cut out of what can.
struct NavBox {
    Pose pose;  ///< of its centre
    Vector3 size;
    bool isWalkable = false;
};

/// Who is to walk. Lengths in metres.
struct WalkerBuild {
    float radius = 0.25f;
    float height = 1.7f;
    float maxSlopeDegrees = 30.0f;
    float stepHeight = 0.2f;
};

struct WalkerGait {
    float speed = 1.0f;              ///< m/s
    float angularSpeed = 360.0f;     ///< degrees a second
    float acceleration = 8.0f;       ///< m/s²
    float stoppingDistance = 0.05f;  ///< metres
};

struct WalkerState {
    Vector3 position;
    Vector3 velocity;

    /// Along its path, which ends at the reachable point nearest to the target. Infinite while the path is sought.
    float remainingDistance = 0.0f;
};

/// A navigation mesh in the world, with the walkers on it. They brake for their target and give way to each other.
class WalkableArea {
public:
    virtual ~WalkableArea() = default;

    [[nodiscard]] virtual std::optional<Vector3> TryFindNearest(const Vector3& point, float maxDistance) const = 0;

    /// None when there is no room for one more.
    virtual std::optional<int> TryAddWalker(const Vector3& position, const WalkerGait& gait) = 0;
    virtual void RemoveWalker(int walker) = 0;

    /// None stops the walker.
    virtual void SetTarget(int walker, const std::optional<Vector3>& target) = 0;
    [[nodiscard]] virtual WalkerState StateOf(int walker) const = 0;

    virtual void Advance(float seconds) = 0;
};

/// The port to path finding.
class Navigation {
public:
    virtual ~Navigation() = default;

    /// None when nothing within the bounds can be walked on.
    virtual std::unique_ptr<WalkableArea> Build(std::span<const NavBox> boxes, const Bounds& bounds,
                                                const WalkerBuild& build) = 0;
};

}  // namespace engine
