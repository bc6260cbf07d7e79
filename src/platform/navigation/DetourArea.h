/*
 * Declares an area that owns both a Detour mesh and the crowd walking on it. One WalkerBuild holds
 * for all walkers, and only the gait differs between them.
 */
#pragma once

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/Navigation.h"
#include "platform/Prelude.h"

namespace platform {

/// A walkable area on Detour, with its walkers as a crowd.
class DetourArea final : public WalkableArea {
public:
    using MeshPtr = std::unique_ptr<dtNavMesh>;

    DetourArea(MeshPtr navMesh, const WalkerBuild& walkerBuild);

    [[nodiscard]] std::optional<Vector3> TryFindNearest(const Vector3& point, float maxDistance) const override;
    std::optional<int> TryAddWalker(const Vector3& position, const WalkerGait& gait) override;
    void RemoveWalker(int walker) override;
    void SetTarget(int walker, const std::optional<Vector3>& target) override;
    [[nodiscard]] WalkerState StateOf(int walker) const override;
    void Advance(float seconds) override;

private:
    struct Spot {
        dtPolyRef polygon = 0;  ///< 0 for none
        Vector3 point;
    };

    [[nodiscard]] Spot Nearest(const Vector3& point) const;
    [[nodiscard]] float RemainingDistance(const dtCrowdAgent& agent) const;

    // Must stay declared before the crowd, which keeps a pointer to it: members are destroyed in
    // reverse order, so the crowd goes first.
    MeshPtr mesh;
    WalkerBuild build;
    std::unique_ptr<dtCrowd> crowd;
};

}  // namespace platform
