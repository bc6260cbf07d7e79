#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Forward.h"
#include "omvira/Prelude.h"

namespace omvira {

class RoomScanner;
struct RoomScanProgress;

/// The button that starts and finishes a room scan, and the panel that shows while one runs.
class ScanPanel {
public:
    /// The style class of the scan button while a scan runs.
    static constexpr std::string_view ScanningClass = "scanning";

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
