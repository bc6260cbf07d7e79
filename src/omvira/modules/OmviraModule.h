#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "omvira/core/OmviraMode.h"

namespace omvira {

class DesktopCameraController;
class InteractionController;
class OmviraHUD;
class OmviraManager;
class RoomScanner;
struct OmviraTheme;

/// The base of every learning module. It tells the module when the mode is known, and when the module is disabled it
/// takes back what that put on the HUD and ends the walk that it began.
class OmviraModule : public Component {
public:
    /// From `OnModeReady` until the next disable.
    [[nodiscard]] bool IsModeReady() const { return isModeReady; }

protected:
    /// Once per enable, and never without a manager. Here the module adds its HUD items.
    virtual void OnModeReady(OmviraMode mode) = 0;

    /// An override of these calls the base version; `OnModuleDisabled` does so last.
    virtual void OnModuleEnabled();
    virtual void OnModuleStarted();
    virtual void OnModuleDisabled();

    /// Each may be missing.
    [[nodiscard]] OmviraManager* Manager() const { return manager; }
    [[nodiscard]] OmviraHUD* Hud() const;
    [[nodiscard]] InteractionController* Interaction() const;
    [[nodiscard]] Camera* ViewCamera() const;
    [[nodiscard]] const OmviraTheme* Theme() const;

    [[nodiscard]] bool IsAR() const;
    /// None unless the room has been scanned, in AR.
    [[nodiscard]] const RoomScanner* ScannedRoom() const;

    /// Lets the user walk from there. Nothing in AR, where they walk for real.
    void EnterWalkMode(const Vector3& eyePosition, float yawDegrees);

    /// Without a HUD the button is made all the same, and shown nowhere.
    ButtonPtr AddHudButton(std::string_view text, std::function<void()> onClick);
    void AddHudElement(const UIElementPtr& element);
    void RemoveHudButton(const UIElementPtr& button);
    /// A button that is on stands out.
    static void ShowState(Button& button, std::string_view text, bool isOn);

    /// A blank text clears the line.
    void SetInfoLine(std::string_view text) const;
    void SetSubtitle(std::string_view text) const;

    /// Shows the message, and logs it.
    void Toast(std::string_view message) const;

private:
    void OnEnable() final { OnModuleEnabled(); }
    void Start() final { OnModuleStarted(); }
    void OnDisable() final { OnModuleDisabled(); }

    void TryReady();

    std::vector<UIElementPtr> hudItems;
    Ref<OmviraManager> manager;
    Subscription modeChanged;
    Ref<DesktopCameraController> walkingCamera;
    bool started = false;
    bool warnedNoManager = false;
    bool isModeReady = false;
};

}  // namespace omvira
