/*
 * Attach hangs a holder under the image's content, puts the arrow on it if the stop has one, and
 * creates a label if the stop gives directions. The view is a component of the holder, and it
 * passes its own enabling, disabling and destruction on to the label.
 */
#include "omvira/modules/route/RouteStopView.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "omvira/content/InfoLabel.h"
#include "omvira/core/config/InfoLabelData.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/theme/ThemeMaterials.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/modules/route/RouteArrowMath.h"
#include "omvira/modules/route/RouteArrowMesh.h"
#include "omvira/modules/route/RouteText.h"

namespace omvira {
namespace {

constexpr float MinScale = 1e-4f;
constexpr Color PlainArrowColor{1.0f, 0.8f, 0.0f, 1.0f};

// A scale of 0.5 gives 2 and −0.5 gives −2. A scale of 0 gives 1, which avoids a division by zero.
float Reciprocal(float scale) {
    return std::abs(scale) < MinScale ? 1.0f : 1.0f / scale;
}

MaterialPtr CreateArrowMaterial(const OmviraTheme* theme) {
    MaterialPtr material = ThemeMaterials::Plain(theme, theme ? theme->accentColor : PlainArrowColor);
    if (!material) return nullptr;

    material->SetName(RouteStopView::ObjectName);
    material->Set(Property::Cull, CullMode::Off);
    material->SetRenderQueue(RenderQueue::Opaque);
    return material;
}

/// All arrows share one, which goes with the last of them.
MaterialPtr ArrowMaterial(const OmviraTheme* theme) {
    // The theme counts only when the material is created. While one is alive, later arrows get it
    // whatever theme they pass.
    static std::weak_ptr<Material> arrowMaterial;
    MaterialPtr material = arrowMaterial.lock();
    if (!material) arrowMaterial = material = CreateArrowMaterial(theme);
    return material;
}

/// Above the image, and free of the content's own scale.
SceneObject& CreateHolder(SceneObject& content) {
    const Vector3& scale = content.LocalScale();
    SceneObject& holder = SceneObject::Create(RouteStopView::ObjectName, &content);
    holder.SetLocalScale({Reciprocal(scale.x), Reciprocal(scale.y), Reciprocal(scale.z)});
    // The content's scale applies to this offset as well. At a y scale of 0.5 it is set to 0.05 ×
    // 2 = 0.1, which the content shrinks back to 0.05.
    holder.SetLocalPosition(Axis::Up * RouteStopView::HeightAboveImage * Reciprocal(scale.y));
    return holder;
}

SceneObject& CreateArrow(SceneObject& holder, RouteArrow direction, float length, const OmviraTheme* theme) {
    SceneObject& arrow = SceneObject::Create("Arrow", &holder);
    arrow.SetLocalRotation(RouteArrowMath::Rotation(direction));
    arrow.SetLocalScale(Vector3(length));
    arrow.AddComponent<MeshRenderer>(RouteArrowMesh::Shared(), ArrowMaterial(theme));
    return arrow;
}

}  // namespace

RouteStopView& RouteStopView::Attach(SceneObject& content, const RouteStop& stop, const Vector2& imageSize,
                                     const OmviraTheme* theme) {
    // The search includes inactive objects, so a view that is hidden with its content is found and
    // not doubled.
    if (auto* existing = content.GetComponentInChildren<RouteStopView>(Lookup::IncludeInactive)) return *existing;

    SceneObject& holder = CreateHolder(content);
    auto& view = holder.AddComponent<RouteStopView>();

    // The mesh is 1 m long, so the length serves as its scale. An image 0.3 m wide gets 0.15 m;
    // one of 0.1 m would get 0.05 and is raised to 0.08.
    const float length = std::max(MinArrowLength, ArrowLengthOfImage * imageSize.x);
    SceneObject& labelled = stop.arrow == RouteArrow::None ? holder : CreateArrow(holder, stop.arrow, length, theme);
    if (stop.HasDirections()) {
        // The view exists before its label, so an OnEnable that has already run found none to
        // show. The label therefore takes the view's present state here.
        const InfoLabelData data{RouteText::StopTitle(stop.order), RouteText::Next(stop), view.IsActiveAndEnabled()};
        view.label = &InfoLabel::Create(labelled, data, theme);
    }
    return view;
}

void RouteStopView::OnDestroy() {
    if (label) ObjectUtility::SafeDestroy(&label->Object());
}

void RouteStopView::ShowLabel(bool isShown) const {
    if (label) label->SetVisible(isShown);
}

}  // namespace omvira
