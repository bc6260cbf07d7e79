/*
 * Keeps one list of user interface documents for the whole program and asks each active one
 * whether it has something under a screen point. The list is reached through Documents, which
 * drops destroyed entries on every access, so the loop in IsOverUI starts without them.
 */
#include "omvira/interaction/UIPointerGuard.h"

#include <vector>

#include "engine/device/Device.h"
#include "engine/ui/UIDocument.h"

namespace omvira::UIPointerGuard {
namespace {

/// Those that are registered and still exist.
std::vector<Ref<UIDocument>>& Documents() {
    static std::vector<Ref<UIDocument>> documents;
    std::erase_if(documents, [](const Ref<UIDocument>& document) { return !document; });
    return documents;
}

}  // namespace

void Register(UIDocument* document) {
    // Removing it first keeps a document from being listed twice.
    Unregister(document);
    if (document) Documents().emplace_back(document);
}

void Unregister(const UIDocument* document) {
    std::erase_if(Documents(), [&](const Ref<UIDocument>& listed) { return listed.Get() == document; });
}

bool IsOverUI(const Vector2& screenPosition) {
    // Screen points count up from the bottom and panels count down from the top: on a screen 1000
    // high, y = 200 becomes 800.
    const Vector2 flipped = ToPanelScreenPosition(screenPosition, ScreenSize().y);
    for (UIDocument* document : Documents()) {
        if (document->IsActiveAndEnabled() && document->Pick(document->ScreenToPanel(flipped))) return true;
    }
    return false;
}

}  // namespace omvira::UIPointerGuard
