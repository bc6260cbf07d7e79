/*
 * Builds a walkable area through the navigation port and, on each Animate, advances it before the
 * agents take over their walkers' new states.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

NavMesh* NavMesh::TryBuild(SceneObject& host, std::span<const NavBox> boxes, const Bounds& bounds,
                           const WalkerBuild& build) {
    Navigation* navigation = Scene::Current().Ports().navigation;
    std::unique_ptr<WalkableArea> area = navigation ? navigation->Build(boxes, bounds, build) : nullptr;
    return area ? &host.AddComponent<NavMesh>(std::move(area)) : nullptr;
}

void NavMesh::Animate() {
    area->Advance(Time::Delta());
    for (NavAgent* agent : Scene::Current().FindAll<NavAgent>()) {
        // An agent without a walker has no Mesh(), so FollowWalker can count on having one.
        if (agent->Mesh() == this) agent->FollowWalker();
    }
}

}  // namespace engine
