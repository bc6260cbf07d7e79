/*
 * Decides when anchors may work and creates those that are attached to planes. Both checks in
 * `AttachAnchor` come before the object is created, so a refusal leaves nothing behind.
 */
#include "ar/AnchorManager.h"

#include <stdexcept>

#include "ar/Origin.h"
#include "ar/Plane.h"
#include "ar/Session.h"
#include "engine/scene/SceneObject.h"

namespace ar {

bool AnchorManager::IsRunning() const {
    return IsActiveAndEnabled() && Session::Running();
}

Anchor& AnchorManager::AttachAnchor(const Plane& plane, const Pose& worldPose) {
    if (!IsRunning()) throw std::runtime_error("the AR session is not running");
    if (plane.State() != TrackingState::Tracking) throw std::runtime_error("the plane is not tracked");

    SceneObject& object = SceneObject::Create("AR Plane Anchor", &SessionSpace(Object()));
    // The pose must be set before the component is added, because `Anchor` registers the pose that
    // it finds on its object.
    object.SetWorldPose(worldPose);
    return object.AddComponent<Anchor>(plane.Id());
}

}  // namespace ar
