#pragma once

#include "engine/core/Subscription.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "omvira/hud/ModuleHud.h"

namespace omvira {

class EditPanel;
class InteractionController;
class OmviraManager;
class ScanPanel;
class ScreenshotService;
struct HudView;

/// Runs the on-screen controls. Its object also carries the `UIDocument` and the `ScreenshotService`.
class OmviraHUD final : public Component {
public:
    static constexpr long long ToastMilliseconds = 2500;
    /// The style class of a module button in its on state.
    static constexpr std::string_view ActiveButtonClass = "active";

    OmviraHUD();
    ~OmviraHUD() override;

    /// Before the component wakes.
    void Initialize(OmviraManager* omviraManager, InteractionController* interactionController);

    /// Replaces the toast that shows. Nothing happens before the HUD's first frame.
    void ShowToast(std::string_view message);

    [[nodiscard]] ModuleHud& Modules() { return modules; }
    [[nodiscard]] bool HasModuleParts() const { return modules.HasParts(); }

    ButtonPtr AddModuleButton(std::string_view text, std::function<void()> onClick) {
        return modules.AddButton(text, std::move(onClick));
    }
    void AddModuleElement(const UIElementPtr& element) { modules.Add(element); }
    /// Takes any element.
    void RemoveModuleButton(const UIElementPtr& button) { modules.Remove(button); }
    void SetInfoLine(const void* owner, std::string_view text) { modules.SetInfoLine(owner, text); }
    void SetSubtitle(const void* owner, std::string_view text) { modules.SetSubtitle(owner, text); }

private:
    struct PlaceableButton {
        int index;  ///< in the configuration
        ButtonPtr button;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool TryBind();
    void CreateEditPanel();
    void CreateScanPanel();
    void WireButtons();
    void BuildPlaceableBar();
    void Subscribe();

    void SelectPlaceable(int index);
    void ApplyMode();
    void SetPlanesVisible(bool visible);
    void RefreshPlanesLabel();
    void ClearPlacedObjects();
    void TakePhoto();
    void ApplySafeArea();

    Ref<OmviraManager> manager;
    Ref<InteractionController> interaction;
    std::vector<PlaceableButton> placeableButtons;
    ModuleHud modules;
    Ref<UIDocument> document;
    Ref<ScreenshotService> screenshots;
    std::unique_ptr<HudView> view;
    std::unique_ptr<EditPanel> editPanel;
    std::unique_ptr<ScanPanel> scanPanel;
    Subscription toastHide;
    Rect lastSafeArea;
    Vector2Int lastScreenSize;
    Subscriptions subscriptions;
};

}  // namespace omvira
