#include "omvira/hud/HudView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "omvira/core/utility/OmviraLog.h"

namespace omvira {

std::unique_ptr<HudView> HudView::TryBind(const UIElementPtr& root) {
    if (!root) return nullptr;
    try {
        return std::make_unique<HudView>(HudView{
            .root = root,
            .safeArea = Require<UIElement>(*root, "safe-area"),
            .status = Require<Label>(*root, "status"),
            .planesButton = Require<Button>(*root, "planes-button"),
            .cameraButton = Require<Button>(*root, "camera-button"),
            .clearButton = Require<Button>(*root, "clear-button"),
            .photoButton = Require<Button>(*root, "photo-button"),
            .helpButton = Require<Button>(*root, "help-button"),
            .toast = Require<Label>(*root, "toast"),
            .placeables = Require<ScrollView>(*root, "placeables"),
            .helpPanel = Require<UIElement>(*root, "help-panel"),
            .helpText = Require<Label>(*root, "help-text"),
            .helpClose = Require<Button>(*root, "help-close"),
        });
    } catch (const MissingElementException& missing) {
        OmviraLog::Error(std::string("OmviraHUD is missing an element: ") + missing.what());
        return nullptr;
    }
}

}  // namespace omvira
