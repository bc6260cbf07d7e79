/*
 * Switches a walk-through design between the real room and virtual surroundings, and shows the
 * room for as long as the view button is held. SetView and SetPeeking write the two flags, and
 * ApplyView turns them into scene parts, button state and camera picture. OnModeReady and OnPlaced
 * both call ApplyView, which skips whatever is not ready yet.
 */
#include "omvira/modules/design/DesignSpace.h"

#include <utility>

#include "engine/authoring/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "omvira/camera/CameraImageSwitch.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/modules/ModulePlacement.h"
#include "omvira/modules/design/DesignText.h"

namespace omvira {

void DesignSpace::ListFields(Fields& fields) {
    fields("size", size, {0.0f, 1000.0f});
    fields("skyColor", skyColor);
    fields("startPoint", startPoint);
    fields("virtualOnly", virtualOnly);
    fields("startView", startView);
    fields("showViewButton", showViewButton);
}

void DesignSpace::SetView(DesignView value) {
    view = value;
    peeking = peeking && IsVirtual();
    // The exchange runs only for a Virtual view in AR, so switches outside AR do not use up the
    // one warning.
    if (IsVirtual() && IsAR() && !std::exchange(warned, true)) Toast(DesignText::VirtualWarning);
    ApplyView();
    ViewChanged.Raise(value);
}

void DesignSpace::SetPeeking(bool value) {
    peeking = value && IsVirtual();
    ApplyView();
}

void DesignSpace::Awake() {
    view = startView;
    PlacedModule::Awake();
}

void DesignSpace::OnModeReady(OmviraMode) {
    if (showViewButton) AddViewButton();
    WalkToStart();
    ApplyView();
}

void DesignSpace::OnModuleDisabled() {
    EndPress();
    // Ending a peek in EndPress hides the camera picture again, so Show has to come after it. The
    // view itself is kept, and the next OnModeReady applies it.
    if (IsModeReady() && Manager() && IsVirtual()) Manager()->CameraImage().Show();
    viewButtonPresses.Clear();
    viewButton.reset();
    OmviraModule::OnModuleDisabled();
}

void DesignSpace::AddViewButton() {
    viewButton = AddHudButton(DesignText::ViewButton(view), [this] { OnViewClicked(); });
    viewButtonPresses += viewButton->PointerDown.Subscribe([this] { BeginPress(); });
    viewButtonPresses += viewButton->PointerUp.Subscribe([this] { EndPress(); });
    viewButtonPresses += viewButton->PointerCaptureLost.Subscribe([this] { EndPress(); });
}

void DesignSpace::WalkToStart() {
    // A design is lifted to lower the eye in it, so the eye must not rise along.
    const float lift = IsPlaced() ? Placement()->HeightOffset() : 0.0f;
    const SceneObject& start = startPoint ? startPoint->Object() : Object();
    EnterWalkMode(start.Position() - Axis::Up * lift, EulerAngles(start.Rotation()).y);
}

void DesignSpace::ApplyView() {
    if (virtualOnly && IsPlaced()) virtualOnly->SetActive(IsVirtual());
    if (viewButton) ShowState(*viewButton, peeking ? DesignText::Peeking : DesignText::ViewButton(view), IsVirtual());
    if (!IsModeReady() || !Manager()) return;

    if (IsVirtual() && !peeking) {
        Manager()->CameraImage().Hide(skyColor);
    } else {
        Manager()->CameraImage().Show();
    }
}

void DesignSpace::BeginPress() {
    // A hold that loses its capture may bring no click to use up the flag. Cleared here, it cannot
    // swallow the click of this press.
    suppressClick = false;
    if (IsVirtual()) peekStart = viewButton->Schedule(PeekDelayMilliseconds, [this] { StartPeek(); });
}

void DesignSpace::StartPeek() {
    suppressClick = true;
    SetPeeking(true);
}

// Let go after 200 ms, the timer is dropped and the click toggles the view. After 500 ms the peek
// ends and OnViewClicked swallows the click. A second call finds nothing left to end.
void DesignSpace::EndPress() {
    peekStart.Reset();
    if (peeking) SetPeeking(false);
}

void DesignSpace::OnViewClicked() {
    if (!std::exchange(suppressClick, false)) ToggleView();
}

}  // namespace omvira
