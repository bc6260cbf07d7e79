#include "omvira/modules/portal/PortalController.h"

#include <utility>

#include "engine/authoring/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "omvira/camera/CameraImageSwitch.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/theme/ThemeMaterials.h"
#include "omvira/core/utility/RenderOrder.h"
#include "omvira/modules/portal/PortalMeshes.h"
#include "omvira/modules/portal/PortalText.h"

namespace omvira {
namespace {

constexpr std::string_view OccluderShader = "Halvorn Omvira/Occluder";
constexpr std::string_view DepthClearShader = "Halvorn Omvira/Depth Clear";
constexpr Vector3 WalkStart{0.0f, 1.5f, 3.0f};  ///< the eye, in the portal's space

MaterialPtr MakeMaskMaterial(const MaterialPtr& source, std::string_view shaderName) {
    MaterialPtr material = ThemeMaterials::CopyOrWarn(source, shaderName);
    if (material) material->SetRenderQueue(RenderOrder::PortalMask);
    return material;
}

MaterialPtr MakeSkyMaterial(const OmviraTheme* theme, const Color& color) {
    MaterialPtr material = ThemeMaterials::Plain(theme, color);
    if (!material) return nullptr;

    material->SetName("Portal Sky");
    material->SetRenderQueue(RenderQueue::Opaque + 1);
    material->Set(Property::Cull, CullMode::Off);
    return material;
}

}  // namespace

void PortalController::ListFields(Fields& fields) {
    fields("doorWidth", doorWidth, {0.5f, 100.0f});
    fields("doorHeight", doorHeight, {1.0f, 100.0f});
    fields("worldSize", worldSize, {0.1f, 1000.0f});
    fields("skyColor", skyColor);
    fields("insideWorld", insideWorld);
}

void PortalController::OnModeReady(OmviraMode) {
    crossing.emplace(doorWidth, doorHeight);
    if (!shell) BuildParts();
    ApplyState();
    if (IsPlaced()) WalkUpToDoor();
}

void PortalController::OnPlaced() {
    ApplyState();
    if (IsModeReady()) WalkUpToDoor();
}

void PortalController::LateUpdate() {
    const Camera* camera = ViewCamera();
    if (!crossing || !camera || !IsPlaced()) return;
    if (crossing->Update(Object().InverseTransformPoint(camera->Object().Position()))) ApplyState();
}

/// Where the user stands is kept: the parts stay as they are, and the next mode-ready makes a new crossing.
void PortalController::OnModuleDisabled() {
    if (Manager()) Manager()->CameraImage().ResumeOcclusion(this);
    OmviraModule::OnModuleDisabled();
}

/// Parts of one queue draw in the order in which they were made, so the doorway clears what the shell wrote behind it.
void PortalController::BuildParts() {
    const OmviraTheme* theme = Theme();
    const MaterialPtr occluder = MakeMaskMaterial(theme ? theme->occluderMaterial : nullptr, OccluderShader);
    const MaterialPtr depthClear = MakeMaskMaterial(theme ? theme->depthClearMaterial : nullptr, DepthClearShader);
    const MeshPtr doorway = PortalMeshes::Doorway(doorWidth, doorHeight);

    shell = Part("Portal Mask", PortalMeshes::Shell(doorWidth, doorHeight, worldSize), occluder);
    doorClear = Part("Portal Doorway", doorway, depthClear);
    doorOccluder = Part("Portal Doorway (inside)", doorway, occluder);
    sky = Part("Portal Sky", PortalMeshes::Sky(worldSize), MakeSkyMaterial(theme, skyColor));
}

SceneObject* PortalController::Part(std::string name, MeshPtr mesh, MaterialPtr material) const {
    SceneObject& part = SceneObject::Create(std::move(name), &Object());
    part.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return &part;
}

void PortalController::ApplyState() const {
    // Before the portal is placed, its mask would hide the very floor that the user is asked to tap.
    const auto show = [this](SceneObject* part, bool isShown) {
        if (part) part->SetActive(isShown && IsPlaced());
    };
    const bool isInside = State() == PortalState::Inside;
    show(shell, !isInside);
    show(doorClear, State() == PortalState::Outside);
    show(doorOccluder, isInside);
    show(sky, true);

    // A placement while the portal is disabled shows its parts, but leaves the HUD and occlusion alone.
    if (!IsModeReady()) return;
    SetInfoLine(PortalText::Line(State()));
    if (!Manager()) return;
    if (isInside) {
        Manager()->CameraImage().PauseOcclusion(this);
    } else {
        Manager()->CameraImage().ResumeOcclusion(this);
    }
}

void PortalController::WalkUpToDoor() {
    EnterWalkMode(Object().TransformPoint(WalkStart), YawOf(-Object().Forward()));
}

}  // namespace omvira
