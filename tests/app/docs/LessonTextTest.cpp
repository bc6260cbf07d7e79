#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ShippedTours.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDocument.h"
#include "omvira/modules/ModulePlacement.h"
#include "omvira/modules/eco/clean_air/BuildSlot.h"
#include "omvira/modules/eco/heat_scout/TowerSite.h"
#include "omvira/modules/eco/light_hunter/SchoolRoom.h"
#include "omvira/modules/eco/water_watch/FarmField.h"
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

/// Its name, or else what it says, or else its nearest named parent's name: how a reader finds it in the HUD.
std::string NameOf(const UIElement& element) {
    if (!element.name.empty()) return element.name;
    const auto* label = dynamic_cast<const Label*>(&element);
    if (label && !label->Text().empty()) return fmt::format("label \"{}\"", label->Text());
    for (const UIElement* above = element.Parent(); above; above = above->Parent()) {
        if (!above->name.empty()) return "unnamed element in " + above->name;
    }
    return "unnamed element";
}

/// The shown elements that draw something, with the rectangles that they cover. A tint over the whole screen covers
/// nothing.
void CollectPainted(UIDocument& hud, const UIElementPtr& element, std::vector<std::pair<std::string, Rect>>& painted) {
    if (!element->IsShown() || element->ResolvedStyle().opacity == 0.0f) return;
    const Rect rect = hud.ScreenRect(*element);
    if (Paints(*element) && rect.Size() != ScreenSize()) painted.emplace_back(NameOf(*element), rect);
    for (const UIElementPtr& child : element->Children()) CollectPainted(hud, child, painted);
}

std::string Describe(const Rect& rect) {
    return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", rect.x, rect.Max().x, rect.y, rect.Max().y);
}

[[nodiscard]] bool IsWhollyOn(const Rect& shown, const Rect& screen) {
    return shown.x >= 0 && shown.y >= 0 && shown.Max().x <= screen.width && shown.Max().y <= screen.height;
}

/// Every text that the opening view shows, even in part, lies wholly on the screen, clear of all that the HUD draws;
/// and the view shows one at least. A text named "Hint" tells the learner what to do first, so the view must show it.
void ExpectTextsClear(TestApp& app, const std::string& where) {
    std::vector<std::pair<std::string, Rect>> painted;
    app.Hud().UpdateLayout();
    CollectPainted(app.Hud(), app.Hud().Root(), painted);
    const Rect screen = Rect::FromMinMax({}, ScreenSize());

    int shownTexts = 0;
    for (TextRenderer* text : app.Application().Scene().FindAll<TextRenderer>()) {
        if (text->text.empty() || !text->Enabled() || IsBeyondADoor(*text)) continue;
        const std::string name = fmt::format("{}: \"{}\"", where, text->Object().Name());
        const std::optional<Rect> shown = Faces(*text) ? TryScreenRect(text->WorldBounds()) : std::nullopt;
        if (!shown || !shown->Overlaps(screen)) {
            EXPECT_NE(text->Object().Name(), "Hint") << name << " is out of view";
            continue;
        }
        ++shownTexts;
        EXPECT_TRUE(IsWhollyOn(*shown, screen)) << name << " at " << Describe(*shown) << " leaves the screen";
        for (const auto& [element, rect] : painted) {
            EXPECT_FALSE(shown->Overlaps(rect)) << name << " at " << Describe(*shown) << " lies under the HUD's "
                                                << element << " at " << Describe(rect);
        }
    }
    // The sandbox places nothing at the start, so its room may well show no text.
    if (app.Application().Scene().Find<omvira::ModulePlacement>()) {
        EXPECT_GT(shownTexts, 0) << where << " shows none of the lesson's texts";
    }
}

template <class Prop>
void CollectThingsToTap(Scene& scene, std::vector<const SceneObject*>& things) {
    for (const Prop* prop : scene.FindAll<Prop>()) things.push_back(&prop->Object());
}

/// What a learner of each game taps from the start: a wide screen shows the boxes that take the taps all at once.
void ExpectThingsToTapOnTheScreen(TestApp& app, const std::string& where) {
    Scene& scene = app.Application().Scene();
    std::vector<const SceneObject*> things;
    CollectThingsToTap<omvira::SchoolRoom>(scene, things);
    CollectThingsToTap<omvira::TowerSite>(scene, things);
    CollectThingsToTap<omvira::BuildSlot>(scene, things);
    CollectThingsToTap<omvira::FarmField>(scene, things);

    const Rect screen = Rect::FromMinMax({}, ScreenSize());
    for (const SceneObject* thing : things) {
        const auto* collider = thing->GetComponent<BoxCollider>();
        ASSERT_TRUE(collider) << where << ": \"" << thing->Name() << "\" is tapped on a box";
        const Bounds box =
            Bounds::FromCenterAndSize(collider->center, collider->size).Transformed(thing->LocalToWorld());
        const std::optional<Rect> shown = TryScreenRect(box);
        EXPECT_TRUE(shown && IsWhollyOn(*shown, screen))
            << where << ": \"" << thing->Name() << "\" to tap is not wholly on the screen"
            << (shown ? " at " + Describe(*shown) : std::string(", but behind the camera"));
    }
}

TEST(ShippedLessons, TheOpeningViewOfEachTourShowsItsTextsClearOfTheHudAndAllThereIsToTap) {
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
                if (size.x > size.y) ExpectThingsToTapOnTheScreen(app, where);
            }
        }
    }
}

}  // namespace
}  // namespace app
