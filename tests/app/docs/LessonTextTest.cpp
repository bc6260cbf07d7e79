#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ShippedTours.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDocument.h"
#include "omvira/modules/portal/PortalController.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// Where the camera shows the box; none while a corner of it lies behind the camera.
std::optional<Rect> TryScreenRect(const Bounds& box) {
    Bounds screen{Vector3(Infinity), Vector3(-Infinity)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z};
        const std::optional<Vector2> shown = Camera::Main()->TryWorldToScreenPoint(point);
        if (!shown) return std::nullopt;
        screen.Encapsulate(Vector3(*shown, 0.0f));
    }
    return Rect::FromMinMax(Vector2(screen.min), Vector2(screen.max));
}

/// It is read from its −z side, and so drawn from there only.
bool Faces(const TextRenderer& text) {
    const Vector3 towardsCamera = Camera::Main()->Object().Position() - text.Object().Position();
    return Dot(text.Object().Forward(), towardsCamera) < 0.0f && Camera::Main()->Sees(text.WorldBounds());
}

/// A portal's world shows through its doorway only, which this leaves aside.
bool IsBeyondADoor(const TextRenderer& text) {
    for (const omvira::PortalController* portal : Scene::Current().FindAll<omvira::PortalController>()) {
        for (const SceneObject* above = &text.Object(); above; above = above->Parent()) {
            if (above == portal->InsideWorld() && portal->State() == omvira::PortalState::Outside) return true;
        }
    }
    return false;
}

bool Paints(const UIElement& element) {
    const Style& style = element.ResolvedStyle();
    const auto* label = dynamic_cast<const Label*>(&element);
    return (style.backgroundColor && style.backgroundColor->a > 0.0f) || style.backgroundImage ||
           (label && !label->Text().empty());
}

/// The shown elements that draw something, with the rectangles that they cover. A tint over the whole screen covers
/// nothing.
void CollectPainted(UIDocument& hud, const UIElementPtr& element, std::vector<std::pair<std::string, Rect>>& painted) {
    if (!element->IsShown() || element->ResolvedStyle().opacity == 0.0f) return;
    const Rect rect = hud.ScreenRect(*element);
    if (Paints(*element) && rect.Size() != ScreenSize()) painted.emplace_back(element->name, rect);
    for (const UIElementPtr& child : element->Children()) CollectPainted(hud, child, painted);
}

std::string Describe(const Rect& rect) {
    return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", rect.x, rect.Max().x, rect.y, rect.Max().y);
}

/// Every text whose middle the opening view shows lies wholly on the screen, clear of all that the HUD draws. A text
/// named "Hint" tells the learner what to do first, so the view must show it.
void ExpectTextsClear(TestApp& app, const std::string& where) {
    std::vector<std::pair<std::string, Rect>> painted;
    app.Hud().UpdateLayout();
    CollectPainted(app.Hud(), app.Hud().Root(), painted);
    const Rect screen = Rect::FromMinMax({}, ScreenSize());

    for (TextRenderer* text : app.Application().Scene().FindAll<TextRenderer>()) {
        if (text->text.empty() || !text->Enabled() || IsBeyondADoor(*text)) continue;
        const std::string name = fmt::format("{}: \"{}\"", where, text->Object().Name());
        const std::optional<Rect> shown = Faces(*text) ? TryScreenRect(text->WorldBounds()) : std::nullopt;
        if (!shown || !screen.Contains(shown->Center())) {
            EXPECT_NE(text->Object().Name(), "Hint") << name << " is out of view";
            continue;
        }
        EXPECT_TRUE(shown->x >= 0 && shown->y >= 0 && shown->Max().x <= screen.width && shown->Max().y <= screen.height)
            << name << " at " << Describe(*shown) << " leaves the screen";
        for (const auto& [element, rect] : painted) {
            EXPECT_FALSE(shown->Overlaps(rect)) << name << " at " << Describe(*shown) << " lies under the HUD's "
                                                << element << " at " << Describe(rect);
        }
    }
}

TEST(ShippedLessons, EveryTextInTheOpeningViewOfEachTourLiesClearOfTheHudInBothSizes) {
    for (const auto& scene : fs::directory_iterator(OMVIRA_SOURCE_DIR "/scenes")) {
        for (const auto& tour : fs::directory_iterator(scene.path())) {
            if (tour.path().extension() != ".tour") continue;
            const std::string sceneName = scene.path().filename().string();
            const std::string tourName = tour.path().filename().string();
            for (const Vector2Int& size : {Vector2Int{1280, 720}, Vector2Int{720, 1280}}) {
                const std::string where = fmt::format("{}/{} at {}x{}", sceneName, tourName, size.x, size.y);
                SCOPED_TRACE(where);
                TestApp app(sceneName, OptionsFor(tourName, size));
                app.Play(Opening(tour.path()));
                ExpectTextsClear(app, where);
            }
        }
    }
}

}  // namespace
}  // namespace app
