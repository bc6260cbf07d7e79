/*
 * Looks up the HUD's elements by kind and name and gathers them in one struct. `TryBind` yields
 * the bound view or logs what is missing, while `FirstMissing` only checks a document and covers
 * the edit and scan panels as well. Both rest on `Bind`, which reports a gap by throwing.
 */
#include "omvira/hud/HudView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/hud/EditPanel.h"
#include "omvira/hud/ScanPanel.h"

namespace omvira {
namespace {

// Initializers run in the order written, so the first gap in this list is the one reported. `root`
// must not be null.
HudView Bind(const UIElementPtr& root) {
    return HudView{
        .root = root,
        .safeArea = HudView::Require<UIElement>(*root, "safe-area"),
        .status = HudView::Require<Label>(*root, "status"),
        .planesButton = HudView::Require<Button>(*root, "planes-button"),
        .cameraButton = HudView::Require<Button>(*root, "camera-button"),
        .clearButton = HudView::Require<Button>(*root, "clear-button"),
        .photoButton = HudView::Require<Button>(*root, "photo-button"),
        .helpButton = HudView::Require<Button>(*root, "help-button"),
        .toast = HudView::Require<Label>(*root, "toast"),
        .placeables = HudView::Require<ScrollView>(*root, "placeables"),
        .helpPanel = HudView::Require<UIElement>(*root, "help-panel"),
        .helpText = HudView::Require<Label>(*root, "help-text"),
        .helpClose = HudView::Require<Button>(*root, "help-close"),
    };
}

}  // namespace

std::unique_ptr<HudView> HudView::TryBind(const UIElementPtr& root) {
    // A null root gives none without a log entry.
    if (!root) return nullptr;
    try {
        return std::make_unique<HudView>(Bind(root));
    } catch (const MissingElementException& missing) {
        OmviraLog::Error(std::string("OmviraHUD is missing an element: ") + missing.what());
        return nullptr;
    }
}

std::optional<std::string> HudView::FirstMissing(const UIElementPtr& root) {
    try {
        // The bound view is discarded; only the exception matters here.
        Bind(root);
        for (const std::span<const Required> panel : {std::span<const Required>(EditPanel::RequiredElements),
                                                      std::span<const Required>(ScanPanel::RequiredElements)}) {
            // Each entry carries a function for its own element type, so one loop can check
            // labels, buttons and sliders alike.
            for (const Required& element : panel) element.require(*root, element.name);
        }
        return std::nullopt;
    } catch (const MissingElementException& missing) {
        // The message is copied into the returned string before the exception is destroyed.
        return missing.what();
    }
}

}  // namespace omvira
