/*
 * Creates the wall and tests rays against its rectangle. The edges are derived from the object's
 * current position and the stored size, so the hit area moves with the object.
 */
#include "omvira/desktop/VirtualWall.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "omvira/desktop/GridQuad.h"
#include "omvira/placement/WallRaycast.h"

namespace omvira {

VirtualWall& VirtualWall::Create(SceneObject& parent, const OmviraTheme* theme, float groundHeight, float distance,
                                 float width, float wallHeight) {
    SceneObject& object = SceneObject::Create("Virtual Wall", &parent);
    // The position is the centre: ground at 0 and a height of 3 put it at 1.5, with the bottom at
    // 0 and the top at 3.
    object.SetPosition({0.0f, groundHeight + wallHeight * 0.5f, distance});

    auto& wall = object.AddComponent<VirtualWall>();
    wall.halfWidth = width * 0.5f;
    wall.height = wallHeight;
    wall.gridRenderer = GridQuad::TryCreate(object, {width, wallHeight}, theme);
    return wall;
}

void VirtualWall::SetVisible(bool visible) {
    // Switches only the renderer, so `TryGetPose` is unaffected.
    if (gridRenderer) gridRenderer->SetEnabled(visible);
}

std::optional<Pose> VirtualWall::TryGetPose(const Ray& ray) const {
    const auto point = WallRaycast::TryIntersectRectangle(ray, Center(), Normal(), halfWidth, Bottom(), Top());
    if (!point) return std::nullopt;
    return WallRaycast::WallPose(*point, Normal(), ray.origin);
}

Vector3 VirtualWall::Normal() const {
    // An unturned object faces +z, away from the origin, hence the minus.
    return -Object().Forward();
}

Vector3 VirtualWall::Center() const {
    return Object().Position();
}

}  // namespace omvira
