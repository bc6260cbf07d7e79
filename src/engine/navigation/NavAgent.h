#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMesh;

/// Walks its object over a navigation mesh, facing where it goes. It never walks for ever: one that cannot reach its
/// target ends at the nearest point that it can, and one that others hold up for good ends where it stands.
class NavAgent final : public Component {
public:
    /// Puts the object at a point of a mesh, standing. It leaves the mesh while disabled, and returns afterwards.
    void Warp(NavMesh& navMesh, const Vector3& point, const WalkerGait& walkerGait);

    /// The mesh that it is on, if any.
    [[nodiscard]] NavMesh* Mesh() const;

    void SetDestination(const Vector3& point);
    void Stop();

    /// Infinite while a path is sought; 0 when standing.
    [[nodiscard]] float RemainingDistance() const;
    [[nodiscard]] float Speed() const;

private:
    friend class NavMesh;

    void OnEnable() override;
    void OnDisable() override;

    void FollowWalker();
    void SetTarget(const std::optional<Vector3>& point);

    Ref<NavMesh> mesh;
    std::optional<int> walker;
    WalkerGait gait;
    std::optional<Vector3> target;
    float leastRemaining = Infinity;  ///< metres, on the present walk
    float secondsWithoutProgress = 0.0f;
};

}  // namespace engine
