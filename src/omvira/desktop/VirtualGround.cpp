/*
 * Shows the ground grid and reports the height and extent that placement uses. The setters store
 * their flags first, so calls made before `Start` take effect when it applies the style.
 */
#include "omvira/desktop/VirtualGround.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/desktop/GridQuad.h"

namespace omvira {

float VirtualGround::Height() const {
    return Object().Position().y;
}

void VirtualGround::SetVisible(bool isVisible) {
    visible = isVisible;
    ApplyStyle();
}

void VirtualGround::SetOverCamera(bool isOverCamera) {
    overCamera = isOverCamera;
    ApplyStyle();
}

void VirtualGround::Start() {
    gridRenderer = GridQuad::TryCreate(Object(), Vector2(2.0f * halfExtent), theme.get());
    // Only the look is lost here: `Height` and `HalfExtent` do not depend on the grid.
    if (!gridRenderer) return OmviraLog::Warning("VirtualGround has no theme ground material; the grid is hidden.");

    // The quad is made upright in the x-y plane; this lays it flat.
    gridRenderer->Object().SetLocalRotation(AngleAxis(90.0f, Axis::Right));
    ApplyStyle();
}

void VirtualGround::ApplyStyle() {
    if (!gridRenderer) return;

    gridRenderer->SetEnabled(visible);
    gridRenderer->material->SetColor(Colors::White.WithAlpha(overCamera ? OverCameraAlpha : 1.0f));
}

}  // namespace omvira
