/*
 * Plays scripted AR sessions in simulated rooms and checks where tapped objects land and what the
 * rendered picture shows. A test builds a TestApp from SceneWith, moves the phone and taps through
 * Play, then asks the scene for a pose or the picture for a pixel. Phone, scene and picture belong
 * to one running app, so each step builds on the state that the steps before it left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Machine.h"
#include "ar/Occlusion.h"
#include "ar/Plane.h"
#include "ar/RaycastManager.h"
#include "engine/ui/UIDocument.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/placement/ARPlaneSurfaces.h"
#include "support/Near.h"
#include "support/TestApp.h"
#include "support/WorldPixels.h"

namespace app {
namespace {

constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};
constexpr Vector3 TableTop{1.248f, 0.74f, 1.674f};  ///< its middle, in the classroom
constexpr Vector3 FreeFloor{-0.3f, 0.0f, 2.0f};
// After the position come yaw and pitch in degrees: from 1.4 m above the origin, the table's
// middle lies at yaw 36.7 and pitch 17.5, close to the centre of the view.
constexpr std::string_view LookAtTheTable = "move 0 1.4 0 37 20 1\nwait 3";

/// `objects` stand in the room from the start.
std::string SceneWith(std::string_view objects = "") {
    // fmt turns each doubled brace into one. The crate has the colour of Magenta and is unlit, so
    // that a pixel probe can recognise it whatever the light.
    return fmt::format(R"({{
        "templates": {{ "Crate": {{ "primitive": "cube", "scale": 0.2, "color": [1, 0, 1, 1], "unlit": true }},
                        "Sign": {{ "primitive": "cube", "scale": 0.2 }} }},
        "config": {{ "placeables": [ {{ "prefab": "Crate" }}, {{ "prefab": "Sign", "placeOn": "Wall" }} ] }},
        "objects": [ {} ] }})",
                       objects);
}

/// Those at the table's height.
std::vector<ar::Hit> PlanesOverTheTable(const TestApp& app, const Vector3& point) {
    std::vector<ar::Hit> hits;
    app.Find<ar::RaycastManager>().Raycast(FractionOf(point) * ScreenSize(), ar::RaycastTarget::PlanePolygons, hits);
    // A height of 0.5 m parts the table, at 0.74 m, from the floor at 0.
    std::erase_if(hits, [](auto& hit) { return !hit.plane->IsHorizontal() || hit.pose.position.y < 0.5f; });
    return hits;
}

class ArMode : public testing::TestWithParam<Vector2Int> {
protected:
    static TestAppOptions Classroom() { return {.ar = "classroom", .size = GetParam()}; }
};

INSTANTIATE_TEST_SUITE_P(, ArMode, testing::Values(Vector2Int(640, 360), Vector2Int(360, 640)),
                         [](const auto& size) { return size.param.x > size.param.y ? "Landscape" : "Portrait"; });

TEST_P(ArMode, ATapPlacesOnATableAtItsGroupsHeightOnTheFloorAndOnAWall) {
    TestApp app(SceneWith(), Classroom());
    app.Play(LookAtTheTable);
    const std::vector<ar::Hit> hits = PlanesOverTheTable(app, TableTop);
    ASSERT_GE(hits.size(), 2u);
    const float groupHeight = app.Find<omvira::ARPlaneSurfaces>().TryGetSurfaceHeight(hits[1].plane->Id()).value();
    // The group's height must differ from that of the first plane hit, or the check below could
    // not tell which of the two the object took.
    ASSERT_NE(groupHeight, hits[0].pose.position.y);
    app.TapAt(TableTop);
    EXPECT_NEAR(app.Object("Anchor").Position().y, groupHeight, 1e-5f);
    EXPECT_THAT(app.Object("Anchor").Position(), IsNear(TableTop, 0.05f));

    app.Play("move 0 1.4 0 0 25 1\nwait 3");
    app.TapAt(FreeFloor);
    EXPECT_THAT(app.Object("Anchor").Position(), IsNear(FreeFloor, 0.03f));

    app.Play("move 0 1.4 0 110 0 1\nwait 3\npress \"Sign\"\ntap 0.5 0.5");
    // The phone looks level from 1.4 m, so a tap in the middle meets the wall at that same height,
    // 3 m away; the object then faces back along the view.
    const Vector3 towardsWall = YawRotation(110.0f) * Axis::Forward;
    EXPECT_THAT(app.Object("Anchor").Position(), IsNear(WithY(towardsWall * 3.0f, 1.4f), 0.02f));
    EXPECT_THAT(app.Object("Anchor").Forward(), IsNear(-towardsWall, 0.01f));
}

TEST_P(ArMode, ATapOnTheStatusLineKeepsOffTheFloorBehindItButOneBelowTheBarPlaces) {
    TestApp app(SceneWith(), Classroom());
    app.Play("move 0 1.4 0 0 75 1\nwait 3");
    ASSERT_TRUE(app.Shows("Tap a highlighted surface"));
    // Tells whether any object exists by now, so the tap that must place nothing has to come
    // first.
    const auto tapAt = [&](const Vector2& screenPoint) {
        const Vector2 fraction = screenPoint / ScreenSize();
        app.Play(fmt::format("tap {} {}", fraction.x, fraction.y));
        return app.Application().Scene().Find<omvira::OmviraObject>() != nullptr;
    };
    const UIElement& root = *app.Hud().Root();

    const Rect status = app.Hud().ScreenRect(*root.Find("status"));
    EXPECT_FALSE(tapAt(status.Center())) << "the tap on the status reached the floor";
    const Rect bar = app.Hud().ScreenRect(*root.Find("top-bar"));
    EXPECT_TRUE(tapAt({status.Center().x, bar.y - status.height})) << "the floor below the bar took no tap";
}

TEST_P(ArMode, AnObjectStaysPutWhileThePhoneWalksRoundItAndTheMapDrifts) {
    TestApp app(SceneWith(), Classroom());
    // A pitch of 54.46 degrees from 1.4 m up meets the floor 1.4 / tan 54.46 = 1 m ahead, at the
    // origin. The later poses stand 1 m from it on other sides and look at it again.
    app.Play("move 0 1.4 -1 0 54.46 1\nwait 3\ntap 0.5 0.5");

    for (const char* walk : {"move 1 1.4 0 -90 54.46 2", "move 0 1.4 1 -180 54.46 2", "device drift 0.5 0.3 0 20",
                             "move -1 1.4 0 -270 54.46 2"}) {
        app.Play(walk);
        EXPECT_THAT(FractionOf(app.Object("Anchor").Position()), IsNear(Vector2(0.5f), 0.02f)) << walk;
        EXPECT_THAT(Probe(app.Picture(), 0.5f, 0.53f), IsColor(Magenta)) << walk;
    }
    // The coordinates have followed the drift of 0.5 and 0.3 m, although the picture kept the
    // object in its middle.
    EXPECT_THAT(app.Object("Anchor").Position(), IsNear(Vector3(0.5f, 0.3f, 0.0f), 0.03f));
}

TEST_P(ArMode, ATableHidesWhatIsBehindItButNotWhatLiesOnIt) {
    // On the line from the eye through the table's middle, 1.3 times as far away.
    const Vector3 behind = TableTop + (TableTop - Vector3(0.0f, 1.4f, 0.0f)) * 0.3f;
    const Vector3 sheet = TableTop + Vector3(0.1f, 0.0f, -0.25f);
    TestApp app(SceneWith(fmt::format(R"({{ "template": "Crate", "position": [{}, {}, {}] }},
                                         {{ "template": "Crate", "position": [{}, {}, {}], "scale": [0.2, 0.001, 0.2] }})",
                                      behind.x, behind.y, behind.z, sheet.x, sheet.y, sheet.z)),
                Classroom());
    app.Play(LookAtTheTable);

    for (int frame = 0; frame < 4; ++frame) {
        app.RunFrames(1);
        const Image picture = app.Picture();
        EXPECT_THAT(PixelOf(picture, behind), testing::Not(IsColor(Magenta, 60)));
        EXPECT_THAT(PixelOf(picture, sheet), IsColor(Magenta));
    }
    // Once occlusion is off the crate shows, so it stood in view before and only the occlusion hid
    // it.
    app.Find<ar::Occlusion>().SetEnabled(false);
    EXPECT_THAT(PixelOf(app.Picture(), behind), IsColor(Magenta));
}

TEST_P(ArMode, OverlappingPlanesDrawAsOneGrid) {
    constexpr Vector3 MidCell{1.125f, 0.74f, 1.625f};
    TestApp app(SceneWith(), Classroom());
    app.Play(LookAtTheTable);
    const std::vector<ar::Hit> hits = PlanesOverTheTable(app, MidCell);
    ASSERT_GE(hits.size(), 2u);

    const Color32 ofAll = PixelOf(app.Picture(), MidCell);
    // The first plane alone must give the pixel that the whole stack gave. Without it the pixel
    // must change, which shows that the probe did lie on the grid.
    for (std::size_t i = 1; i < hits.size(); ++i) hits[i].plane->Object().SetActive(false);
    EXPECT_EQ(PixelOf(app.Picture(), MidCell), ofAll);
    hits[0].plane->Object().SetActive(false);
    EXPECT_THAT(PixelOf(app.Picture(), MidCell), testing::Not(IsColor(ToColor(ofAll), 10)));
}

TEST(ArPicture, IsUntouchedByTheScenesFogAndLight) {
    TestApp app(SceneWith(), {.ar = "classroom", .size = {320, 180}});
    app.Play("wait 0.5");
    const Color32 before = Probe(app.Picture(), 0.3f, 0.5f);
    // Dense black fog would change the probed pixel if the scene's environment reached the camera
    // picture.
    app.Application().Scene().Environment() = {Colors::Black, {.enabled = true, .density = 1.0f}};
    EXPECT_EQ(Probe(app.Picture(), 0.3f, 0.5f), before);
}

TEST(ArPhone, WithoutDepthSwitchesOcclusionOffAndSaysSo) {
    const std::string room = R"({ "phone": { "depth": false }, "corners": [[-3, -3], [3, -3], [0, 4]] })";
    TestApp app(SceneWith(), {.ar = "room.json", .files = {{"room.json", room}}});
    EXPECT_TRUE(app.Shows("Checking AR support..."));
    app.RunSeconds(2.0f);
    EXPECT_EQ(app.Log().Count("This phone has no ARCore Depth, so real-world occlusion is off."), 1);
    EXPECT_FALSE(app.Find<ar::Occlusion>().Enabled());
}

TEST(ArPhone, TellsItsThermalStatusThroughTheAndroidBridge) {
    TestApp app(SceneWith(), {.ar = "classroom"});
    const auto activity = Device::Current().Android()->StaticObject(AndroidBridge::PlayerClass, "currentActivity");
    const auto power = activity->CallObject("getSystemService", "power");
    app.Play("device thermal 3");
    EXPECT_EQ(power->CallInt("getCurrentThermalStatus"), 3);
}

}  // namespace
}  // namespace app
