/*
 * Connects the HUD document to the manager, the interaction controller and the scanner. Start
 * binds the elements, builds the panels and the bar of placeables, subscribes to events and then
 * copies the current state into the view once. After that, events drive the display, and Update
 * handles only the safe area and the values in the edit panel. The view stays null until binding
 * succeeds, and both panels may be missing for good, so code that can run without them checks
 * first.
 */
#include "omvira/hud/OmviraHUD.h"

#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIDocument.h"
#include "omvira/camera/WebcamBackground.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/hud/EditPanel.h"
#include "omvira/hud/HelpTexts.h"
#include "omvira/hud/HudView.h"
#include "omvira/hud/ScanPanel.h"
#include "omvira/hud/ScreenshotService.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/interaction/UIPointerGuard.h"
#include "omvira/scanner/RoomScanner.h"

namespace omvira {
namespace {

ButtonPtr CreatePlaceableButton(int index, const PlaceableItem& item) {
    auto button = std::make_shared<Button>();
    button->name = "placeable-" + std::to_string(index);
    button->AddClass(HudView::PlaceableButtonClass);
    if (item.icon) {
        const UIElementPtr icon = button->AddNew();
        icon->AddClass("placeable-icon");
        icon->style.backgroundImage = item.icon;
        // The icon and the label are left out of picking so that a press on them counts for the
        // button around them.
        icon->isPickable = false;
    }
    const LabelPtr label = button->AddNew<Label>(item.ResolvedName());
    label->AddClass("placeable-label");
    label->isPickable = false;
    return button;
}

}  // namespace

// Both are defined here because the header only forward-declares HudView, EditPanel and ScanPanel,
// and a unique_ptr needs the complete type to destroy what it holds.
OmviraHUD::OmviraHUD() = default;
OmviraHUD::~OmviraHUD() = default;

void OmviraHUD::Initialize(OmviraManager* omviraManager, InteractionController* interactionController) {
    manager = omviraManager;
    interaction = interactionController;
}

void OmviraHUD::ShowToast(std::string_view message) {
    if (!view || message.empty()) return;
    view->toast->SetText(message);
    view->toast->AddClass(HudView::VisibleClass);
    // The timer's handle is kept in one member, so the newest toast's timer takes the place of the
    // last one. A toast shown 2000 ms after another is due to hide at 4500 ms, counted from the
    // first.
    toastHide =
        view->toast->Schedule(ToastMilliseconds, [this] { view->toast->SetClass(HudView::VisibleClass, false); });
}

void OmviraHUD::Awake() {
    // Without an earlier Initialize the manager is null here, the HUD is not registered, and Start
    // then disables it.
    if (manager) manager->RegisterHud(*this);
}

void OmviraHUD::Start() {
    if (!TryBind()) return SetEnabled(false);

    // The order matters from here on. Module items collected so far move into the strip first, and
    // both panels must exist before ApplyMode and the selection handler use them.
    modules.Bind(view->root);
    CreateEditPanel();
    CreateScanPanel();
    UIPointerGuard::Register(document);
    WireButtons();
    BuildPlaceableBar();
    Subscribe();

    // Events tell only of changes, so the status, mode and selection that were set before
    // Subscribe are read once by hand.
    view->status->SetText(manager->Status());
    ApplyMode();
    if (editPanel) editPanel->Show(interaction->Selected());
}

void OmviraHUD::Update() {
    const Device& device = Device::Current();
    // ApplySafeArea stores both values it is compared with here, so a change costs one pass and
    // not one in each frame.
    if (device.SafeArea() != lastSafeArea || device.ScreenSize() != lastScreenSize) ApplySafeArea();
    if (editPanel && editPanel->IsVisible()) editPanel->Refresh();
}

void OmviraHUD::OnDestroy() {
    UIPointerGuard::Unregister(document);
    subscriptions.Clear();
    scanPanel.reset();
}

bool OmviraHUD::TryBind() {
    document = Object().GetComponent<UIDocument>();
    screenshots = Object().GetComponent<ScreenshotService>();
    // The document and the screenshot service are not checked here. A HUD without the service
    // still works, and TakePhoto then does nothing.
    if (!manager || !interaction) {
        OmviraLog::Error("HUD is missing its manager or interaction controller.");
        return false;
    }
    view = HudView::TryBind(document ? document->Root() : nullptr);
    return view != nullptr;
}

void OmviraHUD::CreateEditPanel() {
    // A missing element costs only this panel: the error is logged, editPanel stays null, and the
    // rest of the HUD starts.
    try {
        editPanel = std::make_unique<EditPanel>(*view->root, *manager, *interaction);
    } catch (const HudView::MissingElementException& missing) {
        OmviraLog::Error(std::string("OmviraHUD is missing ") + missing.what() + ".");
    }
}

void OmviraHUD::CreateScanPanel() {
    RoomScanner* scanner = manager->RoomScanner();
    if (!scanner) return;

    // ScanPanel runs this just before it starts a scan. It only turns planes on, and goes through
    // SetPlanesVisible so that the button's label follows.
    const auto showPlanes = [this] {
        if (manager && !manager->PlanesVisible()) SetPlanesVisible(true);
    };
    const bool diagnostics = manager->Config().showScanDiagnostics || Device::Current().IsDevelopmentBuild();
    try {
        scanPanel = std::make_unique<ScanPanel>(*view->root, *scanner, showPlanes, diagnostics);
        // Subscribed after the panel is built: if the constructor throws, the scanner's messages
        // are not shown as toasts either.
        subscriptions += scanner->Notification.Subscribe([this](const std::string& message) { ShowToast(message); });
    } catch (const HudView::MissingElementException& missing) {
        OmviraLog::Error(std::string("OmviraHUD is missing ") + missing.what() + ". Re-import the omvira package.");
    }
}

void OmviraHUD::WireButtons() {
    subscriptions += view->planesButton->Clicked.Subscribe([this] {
        if (manager) SetPlanesVisible(!manager->PlanesVisible());
    });
    subscriptions += view->cameraButton->Clicked.Subscribe([this] {
        if (manager && manager->CameraFeed()) manager->CameraFeed()->CycleCamera();
    });
    subscriptions += view->clearButton->Clicked.Subscribe([this] { ClearPlacedObjects(); });
    subscriptions += view->photoButton->Clicked.Subscribe([this] { TakePhoto(); });
    subscriptions += view->helpButton->Clicked.Subscribe([this] { HudView::SetShown(*view->helpPanel, true); });
    subscriptions += view->helpClose->Clicked.Subscribe([this] { HudView::SetShown(*view->helpPanel, false); });
}

void OmviraHUD::BuildPlaceableBar() {
    const PlaceableList& placeables = manager->Config().placeables;
    HudView::SetShown(*view->placeables, !placeables.empty());
    for (int index = 0; index < std::ssize(placeables); ++index) {
        // An empty entry gets no button, but the others keep their configuration index. Entries A,
        // empty, C give buttons with 0 and 2, which is why the index is stored beside the button
        // and not taken from its position.
        if (!placeables[index]) continue;
        const ButtonPtr button = CreatePlaceableButton(index, *placeables[index]);
        subscriptions += button->Clicked.Subscribe([this, index] { SelectPlaceable(index); });
        view->placeables->Add(button);
        placeableButtons.push_back({index, button});
    }
    // Selects the current index again to mark its button, now that the buttons exist.
    SelectPlaceable(interaction->SelectedPlaceableIndex());
}

void OmviraHUD::Subscribe() {
    const auto showToast = [this](const std::string& message) { ShowToast(message); };
    subscriptions += manager->StatusChanged.Subscribe([this](const std::string& text) { view->status->SetText(text); });
    subscriptions += manager->ModeChanged.Subscribe([this](OmviraMode) { ApplyMode(); });
    subscriptions += interaction->Notification.Subscribe(showToast);
    subscriptions += interaction->SelectionChanged.Subscribe([this](OmviraObject* selected) {
        if (editPanel) editPanel->Show(selected);
    });
    if (const WebcamBackground* feed = manager->CameraFeed()) subscriptions += feed->Notification.Subscribe(showToast);
    subscriptions += document->GeometryChanged.Subscribe([this] { ApplySafeArea(); });
}

void OmviraHUD::SelectPlaceable(int index) {
    if (!interaction) return;
    interaction->SelectPlaceable(index);
    for (const PlaceableButton& entry : placeableButtons) {
        // Compares with the controller's index, not the one asked for, since the controller
        // ignores an index out of range. With three placeables, asking for 5 leaves the mark where
        // it was.
        entry.button->SetClass(HudView::SelectedClass, entry.index == interaction->SelectedPlaceableIndex());
    }
}

void OmviraHUD::ApplyMode() {
    const OmviraMode mode = manager->Mode();
    const WebcamBackground* feed = manager->CameraFeed();
    HudView::SetShown(*view->planesButton, mode != OmviraMode::Undetermined);
    if (scanPanel) scanPanel->SetAvailable(mode == OmviraMode::AR);
    // The camera button needs desktop mode, a feed, and a feed that the configuration enables. The
    // feed is tested before it is used because there may be none.
    HudView::SetShown(*view->cameraButton, mode == OmviraMode::Desktop && feed && feed->IsEnabledInConfig());
    // The label depends on the mode as well as on visibility: visible planes in AR read "Hide
    // Planes", and hidden ones in another mode "Show Grid".
    RefreshPlanesLabel();
    view->helpText->SetText(HelpTexts::For(mode, Device::Current().IsMobile()));
}

void OmviraHUD::SetPlanesVisible(bool visible) {
    manager->SetPlanesVisible(visible);
    RefreshPlanesLabel();
}

void OmviraHUD::RefreshPlanesLabel() {
    const std::string verb = manager->PlanesVisible() ? "Hide " : "Show ";
    view->planesButton->SetText(verb + (manager->Mode() == OmviraMode::AR ? "Planes" : "Grid"));
}

void OmviraHUD::ClearPlacedObjects() {
    if (!manager) return;
    manager->ClearPlacedObjects();
    ShowToast("All placed objects removed.");
}

void OmviraHUD::TakePhoto() {
    if (!screenshots) return;
    // The callbacks run after this call has returned, so they hold their own references: the root
    // by value, to be shown again even if the HUD is gone, and the HUD as a Ref that is tested
    // before use.
    screenshots->Capture([root = view->root](bool visible) { root->style.visible = visible; },
                         [hud = Ref(this)](const std::string& path) {
                             // Shows only what follows the last slash. Without a slash,
                             // find_last_of gives npos, and adding 1 wraps to 0, so the whole path
                             // is shown.
                             if (hud) hud->ShowToast("Photo saved: " + path.substr(path.find_last_of('/') + 1));
                         },
                         [hud = Ref(this)](const std::string&) {
                             if (hud) hud->ShowToast("Could not save the photo.");
                         });
}

void OmviraHUD::ApplySafeArea() {
    if (!view || !document) return;
    // Stored before the layout work, which stops Update from calling again for the same values.
    lastSafeArea = Device::Current().SafeArea();
    lastScreenSize = Device::Current().ScreenSize();

    const auto toPanel = [&](const Vector2& screenPoint) {
        return document->ScreenToPanel(UIPointerGuard::ToPanelScreenPosition(screenPoint, ScreenSize().y));
    };
    // Screen y grows upwards and panel y downwards, so the top left corner takes the area's
    // largest y and the bottom right its smallest.
    const Vector2 topLeft = toPanel({lastSafeArea.x, lastSafeArea.Max().y});
    const Vector2 bottomRight = toPanel({lastSafeArea.Max().x, lastSafeArea.y});
    Sides& insets = view->safeArea->style.padding;
    insets.left = std::max(0.0f, topLeft.x);
    insets.top = std::max(0.0f, topLeft.y);
    insets.right = std::max(0.0f, document->PanelSize().x - bottomRight.x);
    // The inset is what lies beyond the corner: in a panel 1000 high, a corner at 960 gives 40. A
    // corner at 1010 would give −10, which is raised to 0.
    insets.bottom = std::max(0.0f, document->PanelSize().y - bottomRight.y);
}

}  // namespace omvira
