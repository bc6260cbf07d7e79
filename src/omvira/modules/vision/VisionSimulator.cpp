/*
 * Lets the user see through a vision filter and from another eye height. The chosen filter goes to
 * a VisionFilterView on the camera, to the info line and to the button. The eye height works by
 * raising the design instead of lowering the camera, and is applied again whenever the design's
 * view changes. SetFilter and SetEye can be called before the mode is ready: the choice is stored
 * and OnModeReady applies it.
 */
#include "omvira/modules/vision/VisionSimulator.h"

#include <utility>

#include "engine/authoring/Fields.h"
#include "engine/scene/Scene.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/theme/ThemeMaterials.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/modules/ModulePlacement.h"
#include "omvira/modules/design/DesignSpace.h"
#include "omvira/modules/vision/VisionFilterView.h"
#include "omvira/modules/vision/VisionText.h"

namespace omvira {
namespace {

constexpr std::string_view FilterShader = "Halvorn Omvira/Vision Filter";
constexpr Limits EyeHeightLimits{0.0f, 3.0f};  ///< metres

}  // namespace

void VisionSimulator::ListFields(Fields& fields) {
    fields("filters", filters);
    fields("offerEyeHeights", offerEyeHeights);
    fields("standingEyeHeight", standingEyeHeight, EyeHeightLimits);
    fields("wheelchairEyeHeight", wheelchairEyeHeight, EyeHeightLimits);
    fields("childEyeHeight", childEyeHeight, EyeHeightLimits);
}

std::vector<VisionFilterKind> VisionSimulator::OfferedFilters() const {
    std::vector<VisionFilterKind> kinds;
    for (const VisionFilterEntry& entry : filters) {
        // Repeated kinds are dropped here because VisionFilter::Next finds a kind by its first
        // place and could not get past a repeat.
        if (entry.Offered() && std::count(kinds.begin(), kinds.end(), entry.kind) == 0) kinds.push_back(entry.kind);
    }
    return kinds;
}

void VisionSimulator::SetFilter(VisionFilterKind kind) {
    current = kind;
    if (IsModeReady()) ApplyFilter();
}

void VisionSimulator::SetEye(EyeHeight value) {
    eye = value;
    // Without a design being followed there is also no eye button, so the value is only kept.
    if (!design) return;

    ApplyEye();
    if (eye != EyeHeight::Standing && !design->IsVirtual()) Toast(VisionText::EyeNeedsVirtual);
}

float VisionSimulator::EyeOffset(EyeHeight value) const {
    if (value == EyeHeight::Standing) return 0.0f;
    // With a standing height of 1.6 m and a wheelchair height of 1.2 m, the design rises by 0.4 m.
    return EyeHeights::Offset(standingEyeHeight, value == EyeHeight::Child ? childEyeHeight : wheelchairEyeHeight);
}

void VisionSimulator::OnModeReady(OmviraMode) {
    CreateView();
    visionButton = AddHudButton(VisionText::Button(current), [this] { NextFilter(); });
    if (offerEyeHeights) FollowDesign();
    // Comes after the button is made, since ApplyFilter writes to it without a check.
    ApplyFilter();
}

void VisionSimulator::OnModuleDisabled() {
    if (VisionFilterView* oldView = std::exchange(view, nullptr)) oldView->Remove();
    // The subscription goes first, because its handler uses design and eyeButton, which are
    // cleared below.
    designViewChanged.Reset();
    // Puts the design back at its own height. It must happen while design is still set, as
    // LiftDesign reaches the placement through it.
    LiftDesign(0.0f);
    design = nullptr;
    visionButton.reset();
    eyeButton.reset();
    OmviraModule::OnModuleDisabled();
}

void VisionSimulator::CreateView() {
    const MaterialPtr source = ThemeMaterials::CopyOrCreate(Theme() ? Theme()->visionMaterial : nullptr, FilterShader);
    view = VisionFilterView::Create(ViewCamera(), source);
    // The module goes on without a view: the button and the info line still follow the filter, but
    // nothing is drawn.
    if (!view) OmviraLog::Warning("The theme has no vision filter material. Run Setup.");
}

void VisionSimulator::FollowDesign() {
    design = Scene::Current().Find<DesignSpace>();
    if (!design) return;

    // The button must exist before ApplyEye runs, whether called below or by a view change.
    eyeButton = AddHudButton(VisionText::EyeButton(eye), [this] { NextEye(); });
    designViewChanged = design->ViewChanged.Subscribe([this](DesignView) { ApplyEye(); });
    ApplyEye();
}

void VisionSimulator::ApplyFilter() {
    const bool isFiltered = current != VisionFilterKind::Normal;
    if (view) view->Apply(current);
    // An empty line clears the text of the filter before.
    SetInfoLine(isFiltered ? VisionText::Line(current, DescriptionOf(current)) : "");
    ShowState(*visionButton, VisionText::Button(current), isFiltered);
}

void VisionSimulator::ApplyEye() {
    ShowState(*eyeButton, VisionText::EyeButton(eye), eye != EyeHeight::Standing);

    // Against the real floor a lifted design would only seem to float.
    LiftDesign(design->IsVirtual() ? EyeOffset(eye) : 0.0f);
}

void VisionSimulator::LiftDesign(float meters) const {
    // Does nothing without a design or when the design has no placement.
    if (ModulePlacement* placement = design ? design->Placement() : nullptr) placement->SetHeightOffset(meters);
}

std::string VisionSimulator::DescriptionOf(VisionFilterKind kind) const {
    for (const VisionFilterEntry& entry : filters) {
        // The first entry of the kind decides, offered or not. A kind that the list lacks, which
        // SetFilter accepts, gets the filter's own description.
        if (entry.kind == kind) return entry.Description();
    }
    return std::string(VisionFilter::Description(kind));
}

}  // namespace omvira
