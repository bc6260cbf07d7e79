/*
 * Carries a module from enable to ready and back. Enabling finds the manager and subscribes to its
 * mode changes; OnModeReady follows once the module has started and the mode is known, whichever
 * comes last. Helpers reach the HUD, camera and theme through the manager and cope with its
 * absence. Items added to the HUD are recorded, so that disabling can remove them and make the
 * next enable start afresh.
 */
#include "omvira/modules/OmviraModule.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/desktop/DesktopCameraController.h"
#include "omvira/hud/OmviraHUD.h"

namespace omvira {

void OmviraModule::OnModuleEnabled() {
    manager = Scene::Current().Find<OmviraManager>();
    if (manager) {
        modeChanged = manager->ModeChanged.Subscribe([this](OmviraMode) { TryReady(); });
        // The mode may have been settled before the subscription, in which case no event would
        // announce it.
        TryReady();
    } else if (!std::exchange(warnedNoManager, true)) {
        OmviraLog::Warning("'" + Object().Name() +
                           "' needs an Omvira in the scene (Omvira window > Scene > Create New AR Scene).");
    }
}

void OmviraModule::OnModuleStarted() {
    started = true;
    TryReady();
}

void OmviraModule::OnModuleDisabled() {
    modeChanged.Reset();
    if (DesktopCameraController* camera = std::exchange(walkingCamera, nullptr)) camera->ExitWalkMode();
    // RemoveHudButton erases from hudItems, which would upset a loop over that same list, so the
    // items are moved out first.
    for (const UIElementPtr& item : std::exchange(hudItems, {})) RemoveHudButton(item);
    SetInfoLine({});
    SetSubtitle({});
    isModeReady = false;
}

OmviraHUD* OmviraModule::Hud() const {
    return manager ? manager->Hud() : nullptr;
}

InteractionController* OmviraModule::Interaction() const {
    return manager ? manager->Interaction() : nullptr;
}

Camera* OmviraModule::ViewCamera() const {
    return manager ? manager->ActiveCamera() : nullptr;
}

const OmviraTheme* OmviraModule::Theme() const {
    return manager ? manager->Theme() : nullptr;
}

bool OmviraModule::IsAR() const {
    return manager && manager->Mode() == OmviraMode::AR;
}

const RoomScanner* OmviraModule::ScannedRoom() const {
    return manager && manager->HasScannedRoom() ? manager->RoomScanner() : nullptr;
}

void OmviraModule::EnterWalkMode(const Vector3& eyePosition, float yawDegrees) {
    const Camera* camera = ViewCamera();
    // Remembered so that disabling can end the walk. A camera without this controller makes the
    // call do nothing.
    walkingCamera = camera ? camera->Object().GetComponent<DesktopCameraController>() : nullptr;
    if (walkingCamera) walkingCamera->EnterWalkMode(eyePosition, yawDegrees);
}

ButtonPtr OmviraModule::AddHudButton(std::string_view text, std::function<void()> onClick) {
    OmviraHUD* hud = Hud();
    ButtonPtr button =
        hud ? hud->AddModuleButton(text, std::move(onClick)) : ModuleHud::CreateButton(text, std::move(onClick));
    // Recorded even without a HUD, so that every button is cleaned up in the same way.
    hudItems.push_back(button);
    return button;
}

void OmviraModule::AddHudElement(const UIElementPtr& element) {
    if (!element) return;
    if (OmviraHUD* hud = Hud()) hud->AddModuleElement(element);
    hudItems.push_back(element);
}

void OmviraModule::RemoveHudButton(const UIElementPtr& button) {
    if (!button) return;
    if (OmviraHUD* hud = Hud()) hud->RemoveModuleButton(button);
    button->RemoveFromParent();
    std::erase(hudItems, button);
}

void OmviraModule::ShowState(Button& button, std::string_view text, bool isOn) {
    button.SetText(text);
    button.SetClass(OmviraHUD::ActiveButtonClass, isOn);
}

void OmviraModule::SetInfoLine(std::string_view text) const {
    if (OmviraHUD* hud = Hud()) hud->SetInfoLine(this, text);
}

void OmviraModule::SetSubtitle(std::string_view text) const {
    if (OmviraHUD* hud = Hud()) hud->SetSubtitle(this, text);
}

void OmviraModule::Toast(std::string_view message) const {
    if (message.empty()) return;
    if (OmviraHUD* hud = Hud(); hud && hud->IsActiveAndEnabled()) hud->ShowToast(message);
    // Logged even when no HUD is there to show it.
    OmviraLog::Info(message);
}

void OmviraModule::TryReady() {
    // On the first enable this stops at started, and OnModuleStarted tries again. Since started
    // stays true, later enables can get through at once.
    if (!started || isModeReady || !manager || manager->Mode() == OmviraMode::Undetermined) return;
    // Set before the call, so a mode change raised from within OnModeReady cannot run it a second
    // time.
    isModeReady = true;
    OnModeReady(manager->Mode());
}

}  // namespace omvira
