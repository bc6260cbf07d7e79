#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "omvira/Prelude.h"
#include "omvira/hud/HudView.h"

namespace omvira {

class RoomScanner;
struct RoomScanProgress;

/// The button that starts and finishes a room scan, and the panel that shows while one runs.
class ScanPanel {
public:
    /// The style class of the scan button while a scan runs.
    static constexpr std::string_view ScanningClass = "scanning";

    /// The elements that the panel looks up, by kind and name.
    static constexpr HudView::Named<Button> ScanButton{"scan-button"};
    static constexpr HudView::Named<UIElement> Panel{"scan-panel"};
    static constexpr HudView::Named<Label> Progress{"scan-progress"};
    static constexpr HudView::Named<Button> ResetButton{"scan-reset"};
    /// Every element that the panel cannot do without: a HUD file that lacks one is refused, with a scanner or not.
    static constexpr std::array<HudView::Required, 4> RequiredElements{ScanButton, Panel, Progress, ResetButton};

    /// Throws a `HudView::MissingElementException`, with nothing wired, when the document lacks an element.
    ScanPanel(const UIElement& hudRoot, RoomScanner& roomScanner, std::function<void()> onScanStarting,
              bool diagnostics);
    ScanPanel(const ScanPanel&) = delete;
    ScanPanel& operator=(const ScanPanel&) = delete;

    /// Whether the mode allows a scan. Nothing of the panel shows without.
    void SetAvailable(bool value);

private:
    void Wire();
    void Toggle();

    void ShowState();
    void ShowProgress(const RoomScanProgress& value);
    [[nodiscard]] bool IsOpen() const;

    Ref<RoomScanner> scanner;
    ButtonPtr scanButton;
    UIElementPtr panel;
    LabelPtr progress;
    LabelPtr debug;      ///< optional
    ButtonPtr setFloor;  ///< optional
    ButtonPtr reset;
    std::function<void()> beforeScan;
    bool showDiagnostics;
    bool available = false;
    Subscriptions subscriptions;
};

}  // namespace omvira
