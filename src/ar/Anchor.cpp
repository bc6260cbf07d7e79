/*
 * Ties an object to an anchor of the provider and moves the object along with it. `TryRegister`
 * adds the anchor on its first success, from `OnEnable` or a later `BeginFrame`; a set `provider`
 * marks that as done.
 */
#include "ar/Anchor.h"

#include "ar/AnchorManager.h"
#include "ar/Origin.h"
#include "ar/Session.h"
#include "engine/scene/SceneObject.h"

namespace ar {

void Anchor::BeginFrame() {
    const SceneObject* space = TryRegister();
    if (!space) return;

    data = provider->Anchor(id);
    // While the anchor is pending or not fully tracked, the object keeps its last pose.
    if (!data.isPending && data.state == TrackingState::Tracking) Object().SetWorldPose(space->WorldPose() * data.pose);
}

void Anchor::OnDestroy() {
    if (provider) provider->RemoveAnchor(id);
}

SceneObject* Anchor::TryRegister() {
    const auto* manager = Object().GetComponentInParent<AnchorManager>();
    if (!manager || !manager->IsRunning()) return nullptr;

    SceneObject& space = SessionSpace(manager->Object());
    if (!provider) {
        provider = Session::Running();
        // The provider works in session space: with the space at x = 2 and the object at x = 5,
        // the anchor is added at x = 3.
        id = provider->AddAnchor(Inverse(space.WorldPose()) * Object().WorldPose(), plane);
    }
    return &space;
}

}  // namespace ar
