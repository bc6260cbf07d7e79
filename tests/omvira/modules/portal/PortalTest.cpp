/*
 * Checks when walking through a door counts as entering its world, and what the viewer then sees.
 * PortalCrossing is tested alone with points in the door's space, where +z is the front. The
 * fixture PortalInBothModes repeats whole scenes in AR and on the desktop: GoTo moves the viewer,
 * and Look measures how much of the picture is magenta inside and outside the opening. The state
 * depends on the way taken between positions, so the order of the GoTo calls matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ar/Occlusion.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIDocument.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/desktop/DesktopCameraController.h"
#include "omvira/modules/portal/PortalController.h"
#include "support/ClassroomScan.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

using enum PortalState;

TEST(PortalCrossing, OnlyAWayFromTheFrontThroughTheOpeningLeadsInside) {
    struct Case {
        const char* name;
        std::vector<Vector3> path;
        PortalState expected;
    };
    // The way crosses the plane at z = 0, and x and y there decide. From (-1, 1, 1) to (3, 1, -3)
    // it crosses at x = 0 and leads inside. Towards (1.4, 1, -1) it crosses at x = 0.7, beyond the
    // half width of 0.6. Over the top there is some slack: 2.5 passes for a height of 2.2, and 2.7
    // does not. Once inside, any crossing back to the front leads out, even one through the wall.
    const std::vector<Case> cases{
        {"first seen on the plane", {{0, 1, 0}}, Outside},
        {"first seen at the back", {{0, 1, -1}}, Behind},
        {"through", {{0, 1, 1}, {0, 1, -1}}, Inside},
        {"through at a slant", {{-1, 1, 1}, {3, 1, -3}}, Inside},
        {"at a slant past the frame", {{0, 1, 1}, {1.4f, 1, -1}}, Behind},
        {"just over the top", {{0, 2.5f, 1}, {0, 2.5f, -1}}, Inside},
        {"well over the top", {{0, 2.7f, 1}, {0, 2.7f, -1}}, Behind},
        {"well under the floor", {{0, -0.5f, 1}, {0, -0.5f, -1}}, Behind},
        {"about inside", {{0, 1, 1}, {0, 1, -1}, {9, 1, -9}}, Inside},
        {"out through the wall", {{0, 1, 1}, {0, 1, -1}, {4, 1, 1}}, Outside},
        {"round to the back of the door", {{2, 1, 1}, {2, 1, -1}, {0, 1, -0.1f}}, Behind},
        {"round, to the front, and through", {{2, 1, -1}, {0, 1, 1}, {0, 1, -1}}, Inside},
    };
    for (const Case& each : cases) {
        PortalCrossing crossing(1.2f, 2.2f);
        for (const Vector3& point : each.path) {
            const PortalState before = crossing.State();
            // Update must report a change exactly when State() differs, which holds for the first
            // point too.
            const bool hasChanged = crossing.Update(point);
            EXPECT_EQ(hasChanged, crossing.State() != before) << each.name;
        }
        EXPECT_EQ(crossing.State(), each.expected) << each.name;
    }
}

/// The whole world is one colour that no room has. It reaches far beyond the classroom's walls, and the door stands
/// 1.5 m ahead of the phone.
constexpr auto MagentaWorld = R"({
  "config": { "useDeviceCamera": false, "showPlanesOnStart": false },
  "templates": { "Wall": { "primitive": "quad", "twoSided": true } },
  "objects": [ {
    "name": "Door", "position": [0, 0, 1.5], "rotation": [0, 180, 0], "color": "#FF00FF", "unlit": true,
    "components": { "ModulePlacement": { "startPoint": "Start" },
                    "PortalController": { "doorWidth": 0.8, "doorHeight": 2, "worldSize": [6, 3, 8], "skyColor": "#FF00FF" } },
    "children": [
      { "name": "Start", "position": [-0.2, 0, 1.5], "rotation": [0, 180, 0] },
      { "name": "Floor", "template": "Wall", "position": [0, 0.01, -4], "rotation": [90, 0, 0], "scale": [5.98, 8, 1] },
      { "name": "Left", "template": "Wall", "position": [-1.695, 1.495, -0.03], "scale": [2.59, 2.99, 1] },
      { "name": "Right", "template": "Wall", "position": [1.695, 1.495, -0.03], "scale": [2.59, 2.99, 1] },
      { "name": "Above", "template": "Wall", "position": [0, 2.49, -0.03], "scale": [0.9, 0.98, 1] },
      { "name": "Stray", "primitive": "sphere", "position": [0, 1, -2] } ] } ] })";

class PortalInBothModes : public testing::TestWithParam<bool> {
protected:
    static constexpr float EdgeSlack = 0.05f;  ///< metres

    // The members below are initialised before this body runs. AR gets more time, so that its
    // session can start and the door be placed.
    PortalInBothModes() { app.RunSeconds(IsAR() ? 4.0f : 0.1f); }

    static bool IsAR() { return GetParam(); }

    /// In the door's space; a heading of 0 looks into the world.
    void GoTo(const Vector3& local, float heading) {
        // In AR the phone is moved by script, while the desktop camera is set down at the new
        // spot. Both need the eye in world space.
        const Vector3 eye = portal.Object().TransformPoint(local);
        if (IsAR()) {
            app.Play(fmt::format("move {} {} {} {} 0 0.2", eye.x, eye.y, eye.z, heading));
        } else {
            app.Find<DesktopCameraController>().EnterWalkMode(eye, heading);
        }
        app.RunFrames(2);
    }

    /// How far beside or above the opening the ray of that pixel passes the door's plane: negative within it.
    [[nodiscard]] float MissesDoorBy(const Vector2& pixel) const {
        const Ray ray = app.Manager().ActiveCamera()->ScreenPointToRay(pixel);
        const Vector3 from = portal.Object().InverseTransformPoint(ray.origin);
        const Vector3 way = portal.Object().InverseTransformPoint(ray.origin + ray.direction) - from;
        // The ray runs parallel to the door's plane or away from it and never meets the opening,
        // which counts as infinitely far beside it.
        if (from.z * way.z >= 0.0f) return Infinity;
        const Vector3 point = from - way * (from.z / way.z);
        // The largest of the three overshoots decides. With a door 0.8 m wide and 2 m high, a hit
        // at x = 0.5, y = 1 gives 0.1, and one at x = 0, y = 1 gives -0.4.
        return std::max({std::abs(point.x) - portal.DoorWidth() / 2.0f, point.y - portal.DoorHeight(), -point.y});
    }

    struct WorldShare {
        float inDoor;
        float elsewhere;
    };

    /// The share of the pixels that show the portal's world, with the HUD out of the way.
    [[nodiscard]] WorldShare Look() const {
        app.Hud().SetEnabled(false);
        const Image picture = app.Picture();
        app.Hud().SetEnabled(true);

        std::array<float, 2> all{};
        std::array<float, 2> world{};
        for (int y = 0; y < picture.height; y += 2) {
            for (int x = 0; x < picture.width; x += 4) {
                const float miss = MissesDoorBy(Vector2(x, y) + 0.5f);
                // Pixels near the frame may mix both sides, so they count for neither.
                if (std::abs(miss) < EdgeSlack) continue;
                // The comparison serves as an index: 0 for pixels in the door, 1 for those
                // elsewhere.
                ++all[miss > 0.0f];
                world[miss > 0.0f] += picture.At(x, y) == Color32{255, 0, 255};
            }
        }
        // With no door pixel in view, the first share is 0 / 0 and equals nothing, so a test
        // facing away from the door may read only the second.
        return {world[0] / all[0], world[1] / all[1]};
    }

    [[nodiscard]] bool Occludes() const { return app.Manager().OcclusionManager()->Enabled(); }

    // The app must be declared before the portal, whose initialiser searches it.
    TestApp app{MagentaWorld, {.ar = IsAR() ? "classroom" : "", .size = {640, 360}}};
    PortalController& portal = app.Find<PortalController>();
};

INSTANTIATE_TEST_SUITE_P(, PortalInBothModes, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "AR" : "Desktop"; });

TEST_P(PortalInBothModes, TheDoorShowsTheWorldFromOutsideAndTheRoomFromInside) {
    // Scanned surfaces, obstacles and walls write depths of their own.
    if (IsAR()) app.Play(ClassroomScan::Whole);

    GoTo({0.0f, 1.4f, 3.5f}, 0.0f);
    EXPECT_THAT(Look(), testing::FieldsAre(1.0f, 0.0f));
    GoTo({1.5f, 1.4f, 2.5f}, 10.0f);
    EXPECT_THAT(Look(), testing::FieldsAre(1.0f, 0.0f));

    // The stop in front of the door makes the next move cross the plane through the opening. A
    // direct way from x = 1.5 could miss it.
    GoTo({0.0f, 1.4f, 1.0f}, 0.0f);
    GoTo({0.0f, 1.4f, -1.4f}, 180.0f);
    ASSERT_EQ(portal.State(), Inside);
    // The wall quads surround the opening just behind the door's plane: Left ends at x = -1.695 +
    // 1.295 = -0.4, the edge of the 0.8 m door. Looking back, the room therefore shows through the
    // door alone.
    EXPECT_THAT(Look(), testing::FieldsAre(0.0f, 1.0f));
    GoTo({0.0f, 1.4f, -1.0f}, 0.0f);
    EXPECT_EQ(Look().elsewhere, 1.0f) << "the real walls hide nothing in there";

    GoTo({0.0f, 1.4f, 3.0f}, 0.0f);
    EXPECT_THAT(Look(), testing::FieldsAre(1.0f, 0.0f));
}

TEST_P(PortalInBothModes, DisabledAtAnyMomentItGivesBackTheHudAndOcclusionButNotWhereTheViewerStands) {
    const std::vector<std::string> found = app.Texts();
    const bool occluded = Occludes();

    // The door's half width is 0.4, so the same walk leads inside at x = 0 and past the frame at x
    // = 1.
    for (const auto& [x, state] : {std::pair{0.0f, Inside}, {1.0f, Behind}}) {
        GoTo({x, 1.4f, 1.0f}, 0.0f);
        GoTo({x, 1.4f, -0.5f}, 0.0f);
        ASSERT_EQ(portal.State(), state);
        EXPECT_TRUE(app.Shows(state == Inside ? "Portal: inside." : "go around to the front"));
        // Inside, real surfaces must not hide the portal's world, so occlusion is off there.
        // Elsewhere it stays as it was found.
        EXPECT_EQ(Occludes(), occluded && state != Inside);

        portal.SetEnabled(false);
        app.RunFrames(2);
        EXPECT_EQ(app.Texts(), found);
        EXPECT_EQ(Occludes(), occluded);
        EXPECT_FALSE(app.Find<DesktopCameraController>().IsWalking());
        // Disabling does not forget where the viewer stands, and the mask keeps matching that
        // state.
        EXPECT_EQ(portal.State(), state);
        EXPECT_EQ(portal.Object().FindChild("Portal Mask")->ActiveSelf(), state != Inside);
        EXPECT_FALSE(portal.Object().FindChild("Portal Doorway")->ActiveSelf());

        // The phone is still where it was, while the desktop camera starts in front of the door again.
        portal.SetEnabled(true);
        app.RunFrames(2);
        EXPECT_EQ(portal.State(), IsAR() ? Behind : Outside);
    }
    // Six children come from the scene, and the portal adds four of its own. Enabling it again
    // must not add more.
    EXPECT_EQ(portal.Object().Children().size(), 10U) << "the parts are built once";

    if (!IsAR()) return;
    // Moved while it is disabled, the door keeps out of the HUD and of occlusion.
    GoTo({0.0f, 1.4f, 1.0f}, 0.0f);
    GoTo({0.0f, 1.4f, -0.5f}, 0.0f);
    ASSERT_EQ(portal.State(), Inside);
    portal.SetEnabled(false);
    app.Play(R"(press "Door: Move Here")");
    app.RunFrames(2);
    EXPECT_FALSE(app.Shows("Portal: inside."));
    EXPECT_EQ(Occludes(), occluded);
}

TEST(PortalController, OnTheDesktopItShowsNothingUntilPlacedAndThenStandsTheUserBeforeTheDoor) {
    TestApp app(R"({ "objects": [ { "name": "Door",
        "components": { "ModulePlacement": { "placementMode": "TapToPlace" }, "PortalController": {} } } ] })");
    const SceneObject& door = app.Object("Door");
    // Until the tap places the door, its parts must stay hidden.
    for (const SceneObject* part : door.Children()) EXPECT_FALSE(part->ActiveSelf()) << part->Name();

    app.Play("tap 0.7 0.5");
    const SceneObject& eye = app.Manager().ActiveCamera()->Object();
    EXPECT_TRUE(door.FindChild("Portal Sky")->ActiveSelf());
    // In the door's space the eye stands 3 m in front of it at a height of 1.5 m, looking against
    // the door's forward direction and so into the opening.
    EXPECT_LT(Distance(door.InverseTransformPoint(eye.Position()), Vector3(0.0f, 1.5f, 3.0f)), 1e-4f);
    EXPECT_LT(Distance(eye.Forward(), -door.Forward()), 1e-4f);
}

}  // namespace
}  // namespace omvira
