#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace engine {

/// Keeps a walkable area in the scene and moves the agents on it. The area lies in the world, wherever its object goes.
class NavMesh final : public Component {
public:
    /// Adds one to `host`; none without the navigation port, or when nothing can be walked on.
    static NavMesh* TryBuild(SceneObject& host, std::span<const NavBox> boxes, const Bounds& bounds,
                             const WalkerBuild& build);

    explicit NavMesh(std::unique_ptr<WalkableArea> walkableArea) : area(std::move(walkableArea)) {}

    [[nodiscard]] WalkableArea& Area() const { return *area; }

private:
    void Animate() override;

    std::unique_ptr<WalkableArea> area;
};

}  // namespace engine
