#include "omvira/content/SelectionIndicator.h"

#include "engine/scene/SceneObject.h"
#include "omvira/core/utility/LineLoop.h"
#include "omvira/core/utility/ObjectUtility.h"

namespace omvira {
namespace {

constexpr float HeightAboveFoot = 0.005f;  ///< metres
constexpr float RadiusFactor = 1.15f;      ///< of the larger level half-extent
constexpr float MinScale = 0.0001f;
constexpr float MaxUprightTilt = 1.0f;  ///< degrees

/// The ring tilts with its target, so one that stands out from a poster on a wall is measured as if on a floor.
Bounds UprightBounds(SceneObject& target) {
    const Quaternion localRotation = target.LocalRotation();
    if (Angle(target.Up(), Axis::Up) > MaxUprightTilt) target.SetRotation({});
    Bounds bounds = ObjectUtility::GetRendererBounds(target);
    target.SetLocalRotation(localRotation);
    return bounds;
}

}  // namespace

SelectionIndicator& SelectionIndicator::Create(SceneObject& target, MaterialPtr material, const Color& color) {
    const Bounds bounds = UprightBounds(target);
    const Vector3 scale = glm::max(glm::abs(target.LossyScale()), MinScale);
    const float radius = std::max(bounds.Extents().x, bounds.Extents().z) * RadiusFactor;

    SceneObject& ring = SceneObject::Create("Selection Ring", &target);
    ring.SetLocalPosition({0.0f, (bounds.min.y - target.Position().y + HeightAboveFoot) / scale.y, 0.0f});
    ring.SetLocalScale({1.0f, 1.0f, scale.x / scale.z});  // stays round under a stretched target
    LineLoop::Add(ring, LineLoop::Circle(radius / scale.x, Segments), LineWidth, std::move(material), color);

    auto& indicator = ring.AddComponent<SelectionIndicator>();
    indicator.SetVisible(false);
    return indicator;
}

void SelectionIndicator::SetVisible(bool visible) {
    Object().SetActive(visible);
}

}  // namespace omvira
