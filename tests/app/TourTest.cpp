#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "omvira/core/OmviraManager.h"
#include "platform/pictures/Pictures.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace app {
namespace {

/// The middle of the gate is thin air.
constexpr const char* GateScene = R"({
    "templates": { "Gate": { "children": [
        { "primitive": "cube", "position": [-0.2, 0.15, 0], "scale": [0.05, 0.3, 0.05] },
        { "primitive": "cube", "position": [0.2, 0.15, 0], "scale": [0.05, 0.3, 0.05] } ] } },
    "config": { "placeables": [ { "prefab": "Gate" } ] } })";

TEST(Tour, TheReportTellsWhatATapPlacedAndThePictureIsTheFrame) {
    TestApp app(GateScene, {.size = {320, 180}});
    app.Play("tap 0.5 0.5\nreport state/report.json\npicture frame.png");

    const auto report = nlohmann::json::parse(ReadFile(app.Folder().PathOf("state/report.json")));
    EXPECT_EQ(report["mode"], "Desktop");
    EXPECT_EQ(report["texts"], app.Texts());
    EXPECT_EQ(report["placed"], R"([ { "name": "Gate", "position": [0, 0, 0] } ])"_json);
    EXPECT_TRUE(report.at("room").is_null());
    EXPECT_TRUE(report.at("markers").is_object());
    EXPECT_TRUE(platform::LoadPicture(app.Folder().PathOf("frame.png")).pixels == app.Picture().pixels);
}

TEST(Tour, FingersSelectAHollowObjectAndPinchIt) {
    TestApp app(GateScene, {.phone = true});
    app.Play(R"(tap 0.4 0.5
                tap "Gate"
                expect "Scale 1.00x")");
    const float yawBefore = YawOf(app.Object("Gate").Forward());

    app.Play(R"(pinch 1.5 30 0.5
                expect "Scale 1.50x")");
    EXPECT_NEAR(DeltaAngle(yawBefore, YawOf(app.Object("Gate").Forward())), -30.0f, 0.1f);
}

TEST(Tour, MouseAndKeysSteerTheView) {
    TestApp app("{}");
    const SceneObject& camera = app.Manager().ActiveCamera()->Object();
    const Vector3 start = camera.Position();

    const std::pair<const char*, bool> steps[] = {
        {"drag 0.4 0.5 0.6 0.5 0.2 right", true},
        {"drag 0.4 0.5 0.6 0.5 0.2 middle", true},
        {"scroll -2", true},
        {"scroll -2 0.96 0.95", false},  // over the Help button
        {"key D 0.2", true},
    };
    for (const auto& [step, moves] : steps) {
        app.Play(step);
        EXPECT_EQ(Distance(camera.Position(), start) > 0.1f, moves) << step;
        app.Play("key F 0");
        EXPECT_THAT(camera.Position(), IsNear(start)) << step;
    }
}

}  // namespace
}  // namespace app
