#pragma once

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace engine {
class UIDocument;
}

/// Keeps presses over the user interface away from the scene.
namespace omvira::UIPointerGuard {

/// A document that is destroyed drops out by itself.
void Register(UIDocument* document);
void Unregister(const UIDocument* document);

/// For a point in pixels from the bottom left.
bool IsOverUI(const Vector2& screenPosition);

/// The same point from the top left, as panels take it.
inline Vector2 ToPanelScreenPosition(const Vector2& screenPosition, float screenHeight) {
    return {screenPosition.x, screenHeight - screenPosition.y};
}

}  // namespace omvira::UIPointerGuard
