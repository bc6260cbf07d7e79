#pragma once

#include <optional>

#include "engine/math/Pose.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

struct OmviraTheme;

/// The upright grid on which wall placeables hang in Desktop mode.
class VirtualWall final : public Component {
public:
    /// Stands on the ground, `distance` metres along +z from the world's origin.
    static VirtualWall& Create(SceneObject& parent, const OmviraTheme* theme, float groundHeight, float distance,
                               float width, float wallHeight);

    /// A hidden wall still takes placements.
    void SetVisible(bool visible);

    [[nodiscard]] std::optional<Pose> TryGetPose(const Ray& ray) const;

    /// Points back towards the origin.
    [[nodiscard]] Vector3 Normal() const;
    [[nodiscard]] Vector3 Center() const;
    [[nodiscard]] float HalfWidth() const { return halfWidth; }
    [[nodiscard]] float Bottom() const { return Center().y - height * 0.5f; }
    [[nodiscard]] float Top() const { return Center().y + height * 0.5f; }

private:
    float halfWidth = 0.0f;
    float height = 0.0f;
    Ref<MeshRenderer> gridRenderer;
};

}  // namespace omvira
