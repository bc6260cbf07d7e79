#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "omvira/core/OmviraMode.h"

namespace omvira {

class InteractionController;
class OmviraHUD;
class OmviraManager;
struct OmviraTheme;

/// The base of every learning module. It tells the module when the mode is known, and takes back from the HUD
/// whatever the module put there when it is disabled.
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

    /// Without a HUD the button is made all the same, and shown nowhere.
    ButtonPtr AddHudButton(std::string_view text, std::function<void()> onClick);
    void AddHudElement(const UIElementPtr& element);
    void RemoveHudButton(const UIElementPtr& button);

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
    bool started = false;
    bool warnedNoManager = false;
    bool isModeReady = false;
};

}  // namespace omvira
