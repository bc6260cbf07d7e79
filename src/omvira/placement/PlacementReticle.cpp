/*
 * Moves a ring each frame to the pose that the screen's centre gives for the selected placeable,
 * and hides it when there is none. Floor items ask the manager's active surface; the others ask
 * the interaction controller for a wall pose.
 */
#include "omvira/placement/PlacementReticle.h"

#include "engine/device/Device.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/PlaceableItem.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/utility/LineLoop.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/placement/IPlacementSurface.h"

namespace omvira {

PlacementReticle& PlacementReticle::Create(OmviraManager& omviraManager) {
    SceneObject& object = SceneObject::Create("Placement Reticle");
    const OmviraTheme* theme = omviraManager.Theme();

    auto& reticle = object.AddComponent<PlacementReticle>();
    reticle.manager = &omviraManager;
    reticle.line = &LineLoop::Add(object, LineLoop::Circle(Radius, Segments), LineWidth,
                                  theme ? theme->highlightMaterial : nullptr);
    // Stays hidden until LateUpdate has found a first pose.
    reticle.line->SetEnabled(false);
    return reticle;
}

bool PlacementReticle::IsShown() const {
    return line && line->Enabled();
}

void PlacementReticle::LateUpdate() {
    const std::optional<Pose> pose = TryGetCenterPose();
    line->SetEnabled(pose.has_value());
    // The lift follows the pose's own up axis, so on a wall it moves the ring into the room, not
    // upwards.
    if (pose) Object().SetWorldPose({pose->position + pose->Up() * HeightAboveSurface, pose->rotation});
}

std::optional<Pose> PlacementReticle::TryGetCenterPose() const {
    if (!manager || !manager->ActiveSurface() || !manager->ActiveCamera()) return std::nullopt;

    const InteractionController* interaction = manager->Interaction();
    const PlaceableItem* item = interaction ? interaction->SelectedPlaceable() : nullptr;
    if (!item) return std::nullopt;

    const Vector2 center = ScreenSize() * 0.5f;
    if (item->placeOn == PlaceOn::Floor) return manager->ActiveSurface()->TryGetPose(center);

    std::optional<Pose> pose = interaction->TryGetWallPose(center);
    // A wall pose has its forward axis out of the wall. A quarter turn about its own right axis
    // brings the up axis there, as on a floor.
    if (pose) pose->rotation *= AngleAxis(90.0f, Axis::Right);
    return pose;
}

}  // namespace omvira
