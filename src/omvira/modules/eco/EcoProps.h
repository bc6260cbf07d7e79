#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "omvira/Prelude.h"

/// For the props of the eco games, whose parts a scene may leave out.
namespace omvira::EcoProps {

/// The prop that a collider belongs to, or none.
template <class Prop>
Prop* Of(const Collider& collider) {
    return collider.Object().GetComponentInParent<Prop>();
}

inline void Show(SceneObject* part, bool isShown) {
    if (part) part->SetActive(isShown);
}

/// Leaves the material, which others share, as it is.
inline void Tint(Renderer* part, const Color& color) {
    if (part) part->overrides.Set(Property::BaseColor, color);
}

}  // namespace omvira::EcoProps
