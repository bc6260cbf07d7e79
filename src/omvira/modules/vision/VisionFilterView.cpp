/*
 * Puts a filter on a camera by hanging a quad with its own material before it. Create builds the
 * quad and starts with Normal, and Apply then changes the material's numbers and shows or hides
 * the quad. The camera is asked for its picture only while the quad is drawn, so that request has
 * to follow each change of visibility.
 */
#include "omvira/modules/vision/VisionFilterView.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"

namespace omvira {
namespace {

constexpr const char* ObjectName = "Vision Filter";
constexpr float MinDistance = 0.5f;  ///< metres before the camera
constexpr float QuadSize = 0.2f;     ///< metres

void SetProperties(Material& material, const VisionFilterSettings& settings) {
    material.Set("_Row0", Vector4(settings.row0, 0.0f));
    material.Set("_Row1", Vector4(settings.row1, 0.0f));
    material.Set("_Row2", Vector4(settings.row2, 0.0f));
    material.Set("_Blur", settings.blur);
    material.Set("_Tunnel", settings.tunnel);
    material.Set("_Haze", settings.haze);
}

}  // namespace

VisionFilterView* VisionFilterView::Create(Camera* camera, const MaterialPtr& source) {
    if (!camera || !source) return nullptr;

    MeshRenderer& quad = CreateQuad(ObjectName, &camera->Object(), source->Copy(ObjectName));
    // Twice the near clip keeps the quad from being clipped away: 0.3 gives 0.6 m, while 0.1 gives
    // only 0.2 and is raised to 0.5.
    quad.Object().SetLocalPosition(Axis::Forward * std::max(2.0f * camera->nearClip, MinDistance));
    quad.Object().SetLocalScale(Vector3(QuadSize));

    auto& view = quad.Object().AddComponent<VisionFilterView>();
    view.target = camera;
    view.quadRenderer = &quad;
    // The camera and the renderer must be set before this, as Apply returns early without a
    // renderer.
    view.Apply(VisionFilterKind::Normal);
    return &view;
}

bool VisionFilterView::IsDrawing() const {
    return quadRenderer && quadRenderer->Enabled();
}

void VisionFilterView::Apply(VisionFilterKind value) {
    kind = value;
    if (!quadRenderer) return;

    SetProperties(*quadRenderer->material, VisionFilter::Settings(kind));
    quadRenderer->SetEnabled(kind != VisionFilterKind::Normal);
    // IsDrawing reads the renderer's enabled state, so this must come after SetEnabled.
    RequestPicture(IsDrawing());
}

void VisionFilterView::Remove() {
    // Switching off runs OnDisable, which withdraws the request now. Withdrawn later, it would
    // undo the request of a new view on the same camera.
    Object().SetActive(false);
    Object().Destroy();
}

void VisionFilterView::RequestPicture(bool isWanted) const {
    // This is a plain flag, not a count, so the last view to write it decides.
    if (target) target->providesPicture = isWanted;
}

}  // namespace omvira
