/*
 * Ties the scan button and the scan panel to a RoomScanner. Clicks go to the scanner, and its
 * events come back through ShowState and ShowProgress, so the display follows the scanner's state
 * and not the clicks. The panel is open only while scanning is both available and running.
 */
#include "omvira/hud/ScanPanel.h"

#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "omvira/hud/HudView.h"
#include "omvira/scanner/RoomScanText.h"
#include "omvira/scanner/RoomScanner.h"

namespace omvira {

ScanPanel::ScanPanel(const UIElement& hudRoot, RoomScanner& roomScanner, std::function<void()> onScanStarting,
                     bool diagnostics)
    : scanner(&roomScanner),
      scanButton(HudView::Require(hudRoot, ScanButton)),
      panel(HudView::Require(hudRoot, Panel)),
      progress(HudView::Require(hudRoot, Progress)),
      debug(hudRoot.Find<Label>("scan-debug")),
      setFloor(hudRoot.Find<Button>("scan-set-floor")),
      reset(HudView::Require(hudRoot, ResetButton)),
      beforeScan(std::move(onScanStarting)),
      showDiagnostics(diagnostics) {
    // The required elements are looked up in the initializer list, so a missing one throws before
    // Wire has subscribed anything.
    if (setFloor) setFloor->SetText(RoomScanText::SetFloorButton);
    Wire();
    ShowState();
}

void ScanPanel::SetAvailable(bool value) {
    // Only the display changes: a scan that is running when this turns false goes on with its
    // panel hidden.
    available = value;
    HudView::SetShown(*scanButton, available);
    ShowState();
}

void ScanPanel::Wire() {
    subscriptions += scanButton->Clicked.Subscribe([this] { Toggle(); });
    subscriptions += reset->Clicked.Subscribe([this] {
        if (scanner) scanner->ResetScan();
    });
    if (setFloor) {
        subscriptions += setFloor->Clicked.Subscribe([this] {
            // Half the screen size is the centre, such as (960, 540) on a 1920 by 1080 screen.
            if (scanner) scanner->SetFloorAt(ScreenSize() * 0.5f);
        });
    }
    subscriptions += scanner->ScanningChanged.Subscribe([this](bool) { ShowState(); });
    subscriptions += scanner->ProgressChanged.Subscribe([this](const RoomScanProgress& value) { ShowProgress(value); });
}

void ScanPanel::Toggle() {
    if (!scanner) return;
    if (scanner->IsScanning()) return scanner->FinishScan();
    // Runs only on the way into a scan, and before it starts; finishing returns above.
    beforeScan();
    scanner->StartScan();
}

void ScanPanel::ShowState() {
    if (!scanner) return;
    scanButton->SetText(RoomScanText::ButtonText(scanner->IsScanning()));
    scanButton->SetClass(ScanningClass, scanner->IsScanning());
    HudView::SetShown(*panel, IsOpen());
    ShowProgress(scanner->Progress());
}

void ScanPanel::ShowProgress(const RoomScanProgress& value) {
    progress->SetText(RoomScanText::Progress(value));
    if (!debug) return;

    const bool isShown = showDiagnostics && IsOpen();
    HudView::SetShown(*debug, isShown);
    // The diagnostics are fetched only while their line shows.
    if (isShown) debug->SetText(scanner->Diagnostics().ToLine());
}

bool ScanPanel::IsOpen() const {
    return available && scanner->IsScanning();
}

}  // namespace omvira
