/*
 * Checks where a placeable module comes to stand: as authored on the desktop, at a tap, or under
 * the phone and then on the floor it finds. The placement tests build a small town from JSON with
 * the settings passed in, drive the app with scripted taps, presses and moves, and read the town's
 * pose and what the screen shows. The last two tests check the choice of a floor plane on its own
 * and how an info card makes its object selectable.
 */
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/modules/InfoCard.h"
#include "omvira/modules/ModulePlacement.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

/// A module that is authored 2 m ahead. Its start point lies 1 m behind its root and is turned to the right.
std::string TownWith(std::string_view placementFields) {
    // The doubled braces are how fmt writes single ones. Cellar starts inactive so that a test can
    // tell restoring the children from switching them all on.
    return fmt::format(R"({{ "objects": [ {{
        "name": "Town", "position": [0, 0, 2], "components": {{ "ModulePlacement": {{ {} }} }},
        "children": [ {{ "name": "Start", "position": [0, 0.3, -1], "rotation": [0, 90, 0] }},
                      {{ "name": "Cellar", "active": false }} ] }} ] }})",
                       placementFields);
}

TEST(ModulePlacement, OnTheDesktopStaysWhereItWasAuthored) {
    TestApp app(TownWith(""));
    app.RunFrames(2);
    auto& placement = app.Find<ModulePlacement>();
    EXPECT_EQ(placement.FloorSource(), FloorSource::VirtualGround);
    EXPECT_FALSE(app.Shows("Move Here"));
    EXPECT_TRUE(placement.Object().FindChild("Start")->ActiveSelf());
    EXPECT_FALSE(placement.Object().FindChild("Cellar")->ActiveSelf());

    // The offset lifts the object only; the placed pose stays on the floor.
    placement.SetHeightOffset(0.4f);
    EXPECT_THAT(placement.Object().Position(), IsNear(Vector3(0.0f, 0.4f, 2.0f)));
    EXPECT_THAT(placement.PlacedPose().position, IsNear(Vector3(0.0f, 0.0f, 2.0f)));
}

TEST(ModulePlacement, WaitsHiddenForAFloorTapAndCanBeMovedOrLeft) {
    TestApp app(TownWith(R"("placementMode": "TapToPlace", "displayName": " Old Town ")"));
    // This first tap places nothing: Cancel is still offered and the town is still hidden.
    app.Play(R"(expect "Tap the floor to place Old Town."
                tap 0.5 0.99
                expect "Cancel")");
    auto& placement = app.Find<ModulePlacement>();
    SceneObject& town = placement.Object();
    EXPECT_FALSE(town.FindChild("Start")->ActiveSelf());

    app.Play("tap 0.3 0.4");
    const Vector3 placedAt = town.Position();
    // The tap at (0.3, 0.4) is the pixel (384, 288) of a 1280 × 720 screen, and the placed town
    // has to appear under it.
    EXPECT_THAT(Camera::Main()->TryWorldToScreenPoint(placedAt).value(), IsNear(Vector2(384.0f, 288.0f), 1.0f));
    EXPECT_THAT(XZ(town.Forward()), IsNear(Normalized(XZ(Camera::Main()->Object().Position() - placedAt))));
    EXPECT_TRUE(town.FindChild("Start")->ActiveSelf());

    // Cancel ends the move, so the tap after it must leave the town alone.
    app.Play(R"(press "Move Old Town"
                press "Cancel"
                tap 0.6 0.4)");
    EXPECT_THAT(town.Position(), IsNear(placedAt));
}

TEST(ModulePlacement, ATapTurnsItToTheUserOnlyWhenItIsToFaceThem) {
    for (const bool faceUser : {true, false}) {
        TestApp app(TownWith(fmt::format(R"("placementMode": "TapToPlace", "faceUser": {})", faceUser)));
        app.Play("tap 0.3 0.4");
        const SceneObject& town = app.Find<ModulePlacement>().Object();
        const Vector2 towardsUser = Normalized(XZ(Camera::Main()->Object().Position() - town.Position()));
        // The town is authored without a rotation, so left alone it still looks along
        // Axis::Forward.
        EXPECT_THAT(XZ(town.Forward()), IsNear(faceUser ? towardsUser : XZ(Axis::Forward))) << faceUser;
    }
}

TEST(ModulePlacement, DisabledWhileItWaitsItTakesNoTapAndAsksAgainAfterwards) {
    TestApp app(TownWith(R"("placementMode": "TapToPlace")"));
    auto& placement = app.Find<ModulePlacement>();
    placement.SetEnabled(false);
    app.Play(R"(wait 4
                expect-not "Tap the floor"
                expect-not "Cancel"
                tap 0.3 0.4)");
    EXPECT_FALSE(placement.IsPlaced());

    placement.SetEnabled(true);
    app.Play("tap 0.3 0.4");
    EXPECT_TRUE(placement.IsPlaced());
}

TEST(ModulePlacement, InArStartsUnderThePhoneAndSettlesOnTheFloorOnceItIsSeen) {
    TestApp app(TownWith(R"("startPoint": "Start", "phoneHeight": 1)"), {.ar = "classroom"});
    auto& placement = app.Find<ModulePlacement>();
    SceneObject& town = placement.Object();
    const SceneObject& start = *town.FindChild("Start");
    EXPECT_FALSE(placement.IsPlaced());

    app.Play("move 0 1.4 0 0 -40 0.1\nwait 2");
    EXPECT_EQ(placement.FloorSource(), FloorSource::Fallback);
    // The floor is taken to be at 1.4 − 1 = 0.4 m, the phone's height less phoneHeight. For Start
    // to look along yaw 0 the town turns by −90°, which brings Start 1 m along x from the root, so
    // the root lands at x = −1.
    EXPECT_THAT(town.Position(), IsNear(Vector3(-1.0f, 0.4f, 0.0f), 0.02f));

    app.Play("move 0.3 1.4 0 -30 50 1\nwait 3");
    EXPECT_EQ(placement.FloorSource(), FloorSource::Plane);
    // Once a plane is seen only the height changes; x stays at −1 although the phone is now at
    // 0.3.
    EXPECT_THAT(town.Position(), IsNear(Vector3(-1.0f, 0.0f, 0.0f), 0.03f));

    app.Play(R"(press "Town: Move Here"
                expect "Town moved to where you stand.")");
    // Start goes under the phone again, at its authored 0.3 m above the floor and with the phone's
    // yaw but not its pitch.
    EXPECT_THAT(start.Position(), IsNear(Vector3(0.3f, 0.3f, 0.0f), 0.03f));
    EXPECT_THAT(start.Rotation(), IsNear(Euler(0.0f, -30.0f, 0.0f), 1.0f));

    const Vector3 beforeDrift = town.Position();
    app.Play("device drift 0.2 0 0 0\nwait 1");
    EXPECT_NEAR(Distance(town.Position(), beforeDrift), 0.2f, 0.01f) << "it follows its anchor";
}

TEST(FloorFinder, TakesTheLowestPlaneThatCouldBeAFloor) {
    // Stands in each list as the higher candidate, so a rejected plane shows as 0.7 and not as no
    // result.
    const FloorFinder::PlaneSample table{0.7f, true, true, false, 1.0f};
    // The limits themselves still count: −1.5 and a last value of 0.5 pass, −1.51 and 0.49 do not.
    // Each of the three flags rejects a plane on its own.
    const struct {
        FloorFinder::PlaneSample plane;
        bool isFloor;
    } cases[] = {
        {{0.0f, true, true, false, 0.5f}, true},    {{-1.5f, true, true, false, 2.0f}, true},
        {{-1.51f, true, true, false, 2.0f}, false}, {{0.0f, true, true, false, 0.49f}, false},
        {{0.0f, false, true, false, 2.0f}, false},  {{0.0f, true, false, false, 2.0f}, false},
        {{0.0f, true, true, true, 2.0f}, false},
    };
    for (const auto& [plane, isFloor] : cases) {
        EXPECT_EQ(FloorFinder::LowestFloorPlane(std::array{table, plane}, 1.5f), isFloor ? plane.y : table.y);
    }
    // NaN stands for no floor and equals nothing, itself included, so a plain comparison would not
    // do.
    EXPECT_TRUE(std::isnan(FloorFinder::LowestFloorPlane(std::array{table}, 0.7f)));
    EXPECT_EQ(FloorFinder::Resolve(0.1f, -0.2f, std::nullopt, 1.5f, 1.5f).source, FloorSource::Scan);
}

TEST(InfoCard, MakesItsObjectSelectableUnderItsOwnName) {
    TestApp app(R"({ "objects": [ { "name": " Globe ", "primitive": "sphere", "position": [0, 0.2, 0], "scale": 0.4,
                                    "components": { "InfoCard": { "info": { "body": "Our planet." } } } } ] })");
    auto& card = app.Find<InfoCard>();
    OmviraObject& content = card.Attach(nullptr);
    EXPECT_EQ(card.Object().GetComponentsInChildren<OmviraObject>().size(), 1U);
    EXPECT_EQ(content.DisplayName(), "Globe");

    // The tap goes by the object's raw name, spaces included, while the name on display is
    // trimmed.
    app.Play(R"(tap " Globe ")");
    EXPECT_EQ(app.Find<InteractionController>().Selected(), &content);
}

}  // namespace
}  // namespace omvira
