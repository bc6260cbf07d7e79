#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ShippedTours.h"
#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDocument.h"
#include "omvira/modules/ModulePlacement.h"
#include "omvira/modules/eco/clean_air/BuildSlot.h"
#include "omvira/modules/eco/clear_sea/AirVent.h"
#include "omvira/modules/eco/clear_sea/Debris.h"
#include "omvira/modules/eco/heat_scout/TowerSite.h"
#include "omvira/modules/eco/light_hunter/SchoolRoom.h"
#include "omvira/modules/eco/quiet_city/NoiseSource.h"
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

/// The height of the app's own font's capitals, as a share of its size.
constexpr float CapitalHeight = 0.727f;
/// The least height of a capital letter on the screen that a learner reads at arm's length, in pixels.
constexpr float LeastCapitalPixels = 10.0f;

/// How tall a capital letter of the text shows on the screen, upright in its own plane at its object's place.
float CapitalPixels(const TextRenderer& text) {
    const Matrix4x4& toWorld = text.Object().LocalToWorld();
    const float capital = text.size * TextRenderer::MetersPerSizeUnit * CapitalHeight;
    const std::optional<Vector2> foot = Camera::Main()->TryWorldToScreenPoint(MultiplyPoint(toWorld, {}));
    const std::optional<Vector2> top = Camera::Main()->TryWorldToScreenPoint(MultiplyPoint(toWorld, {0, capital, 0}));
    return foot && top ? Length(*top - *foot) : 0.0f;
}

/// Every text that the opening view shows, even in part, lies wholly on the screen, clear of all that the HUD draws,
/// with capitals large enough to read; and the view shows one at least. A text named "Hint" tells the learner what to
/// do first, so the view must show it.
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
        const float capitals = CapitalPixels(*text);
        EXPECT_GE(capitals, LeastCapitalPixels) << name << " at " << Describe(*shown) << " shows capitals "
                                                << fmt::format("{:.1f}", capitals) << " px high";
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

/// Something that a learner of a game looks for from the start, and the box in the world that shows where it is.
struct ThingToSee {
    const SceneObject* object;
    Bounds box;
};

/// The box around the shape that takes a prop's taps.
template <class Prop>
void CollectThingsToTap(Scene& scene, std::vector<ThingToSee>& things) {
    for (const Prop* prop : scene.FindAll<Prop>()) {
        const SceneObject& thing = prop->Object();
        if (const auto* collider = thing.GetComponent<BoxCollider>()) {
            const Bounds box = Bounds::FromCenterAndSize(collider->center, collider->size);
            things.push_back({&thing, box.Transformed(thing.LocalToWorld())});
        } else if (const auto* ball = thing.GetComponent<SphereCollider>()) {
            const Vector3 scale = glm::abs(thing.LossyScale());
            const float radius = ball->radius * std::max({scale.x, scale.y, scale.z});
            things.push_back({&thing, Bounds::FromCenterAndSize(MultiplyPoint(thing.LocalToWorld(), ball->center),
                                                                Vector3(radius * 2.0f))});
        } else {
            ADD_FAILURE() << "\"" << thing.Name() << "\" to tap has no box or ball to take the taps";
        }
    }
}

/// A place to walk to, seen by its sign, or else by all that it draws.
template <class Place>
void CollectPlaces(Scene& scene, std::vector<ThingToSee>& things) {
    for (const Place* place : scene.FindAll<Place>()) {
        const SceneObject& thing = place->Object();
        const auto* sign = thing.GetComponentInChildren<TextRenderer>();
        Bounds box = sign ? sign->WorldBounds() : Bounds{Vector3(Infinity), Vector3(-Infinity)};
        if (!sign) {
            for (const Renderer* part : thing.GetComponentsInChildren<Renderer>()) box.Encapsulate(part->WorldBounds());
        }
        things.push_back({&thing, box});
    }
}

/// How far along the ray it enters the box that `toWorld` places in the world; none when it misses or starts inside.
std::optional<float> TryEnter(const Ray& ray, const Bounds& box, const Matrix4x4& toWorld) {
    const Matrix4x4 toLocal = Inverse(toWorld);
    return TryEnterBox(MultiplyPoint(toLocal, ray.origin), MultiplyVector(toLocal, ray.direction), box);
}

/// Where a ray meets a triangle, from its front or its back.
std::optional<float> TryHit(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 across = Cross(ray.direction, ac);
    const float determinant = Dot(ab, across);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vector3 fromA = ray.origin - a;
    const float u = Dot(fromA, across) / determinant;
    const Vector3 up = Cross(fromA, ab);
    const float v = Dot(ray.direction, up) / determinant;
    const float distance = Dot(ac, up) / determinant;
    if (u < 0.0f || v < 0.0f || u + v > 1.0f || distance <= 0.0f) return std::nullopt;
    return distance;
}

/// Where a ray first meets what the renderer draws: its mesh's triangles, or else its box in the world.
std::optional<float> TryHit(const Ray& ray, const Renderer& renderer) {
    const auto* drawn = dynamic_cast<const MeshRenderer*>(&renderer);
    if (!drawn || !drawn->mesh) return TryEnter(ray, renderer.WorldBounds(), Matrix4x4(1.0f));
    const Matrix4x4& toWorld = renderer.Object().LocalToWorld();
    if (!TryEnter(ray, drawn->mesh->LocalBounds(), toWorld)) return std::nullopt;

    const Matrix4x4 toLocal = Inverse(toWorld);
    const Vector3 step = MultiplyVector(toLocal, ray.direction);
    const Ray local(MultiplyPoint(toLocal, ray.origin), step);
    const MeshData& data = drawn->mesh->Data();
    std::optional<float> nearest;
    for (std::size_t at = 0; at + 2 < data.triangles.size(); at += 3) {
        const std::optional<float> hit =
            TryHit(local, data.vertices[data.triangles[at]], data.vertices[data.triangles[at + 1]],
                   data.vertices[data.triangles[at + 2]]);
        if (hit && (!nearest || *hit < *nearest)) nearest = hit;
    }
    // Along the local ray a metre of the world is the step's length.
    return nearest ? std::optional(*nearest / Length(step)) : std::nullopt;
}

/// What else the scene draws in front of the middle of the thing's box, as the camera sees it; empty when nothing.
std::string HiderOf(Scene& scene, const ThingToSee& thing) {
    const Vector3 eye = Camera::Main()->Object().Position();
    const Ray sight(eye, thing.box.Center() - eye);
    const float reached = TryEnter(sight, thing.box, Matrix4x4(1.0f)).value_or(0.0f);
    for (const Renderer* renderer : scene.FindAll<Renderer>()) {
        if (renderer->Object().IsWithin(*thing.object) || renderer->forceOff || !renderer->IsSolid()) continue;
        const std::optional<float> hit = TryHit(sight, *renderer);
        if (hit && *hit < reached) return renderer->Object().Name();
    }
    return {};
}

/// What a learner of each game taps or walks to from the start: a wide screen shows it all at once, in front of all
/// else.
void ExpectThingsToTapOnTheScreen(TestApp& app, const std::string& where) {
    Scene& scene = app.Application().Scene();
    std::vector<ThingToSee> things;
    CollectThingsToTap<omvira::SchoolRoom>(scene, things);
    CollectThingsToTap<omvira::TowerSite>(scene, things);
    CollectThingsToTap<omvira::BuildSlot>(scene, things);
    CollectThingsToTap<omvira::FarmField>(scene, things);
    CollectThingsToTap<omvira::Debris>(scene, things);
    CollectThingsToTap<omvira::NoiseSource>(scene, things);
    CollectPlaces<omvira::AirVent>(scene, things);

    const Rect screen = Rect::FromMinMax({}, ScreenSize());
    for (const ThingToSee& thing : things) {
        const std::string name = fmt::format("{}: \"{}\"", where, thing.object->Name());
        const std::optional<Rect> shown = TryScreenRect(thing.box);
        EXPECT_TRUE(shown && IsWhollyOn(*shown, screen))
            << name << " is not wholly on the screen"
            << (shown ? " at " + Describe(*shown) : std::string(", but behind the camera"));
        const std::string hider = HiderOf(scene, thing);
        EXPECT_EQ(hider, "") << name << " is hidden behind \"" << hider << "\"";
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

/// A tour whose last picture shows texts to read that its opening view does not.
TEST(ShippedLessons, TheLastViewOfATourThatEndsOnTextsShowsThemWholeAndLargeEnough) {
    for (const auto& [sceneName, tourName] :
         std::vector<std::pair<std::string, std::string>>{{"route", "desktop.tour"}, {"route", "ar.tour"}}) {
        const std::string where = fmt::format("{}/{} at its end", sceneName, tourName);
        SCOPED_TRACE(where);
        TestApp app(sceneName, OptionsFor(tourName, {1280, 720}));
        app.Play(ReadFile(OMVIRA_SOURCE_DIR "/scenes/" + sceneName + "/" + tourName));
        ExpectTextsClear(app, where);
    }
}

}  // namespace
}  // namespace app
