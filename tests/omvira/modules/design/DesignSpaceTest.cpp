/*
 * Checks how the design view swaps the camera's picture of the room for a sky and walls. The
 * button names the view in use: a short press changes it, and a hold in the virtual view shows the
 * room until the finger lifts or slides off. The tests read this from pixels, button texts and the
 * camera image switch. They use scripted presses or, where they must look while the finger is
 * down, Finger.
 */
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIDocument.h"
#include "omvira/camera/CameraImageSwitch.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/desktop/DesktopCameraController.h"
#include "omvira/modules/design/DesignSpace.h"
#include "support/Near.h"
#include "support/Pixels.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

// Matches the skyColor of the scene below, so that a pixel can tell sky from room.
const Color Sky{1.0f, 0.0f, 1.0f, 1.0f};

/// Its walls stand behind the user, out of the picture.
std::string DesignScene(std::string_view startView) {
    return fmt::format(R"({{ "config": {{ "showPlanesOnStart": false }}, "objects": [ {{ "name": "Design",
        "components": {{ "ModulePlacement": {{ "showMoveButton": false }}, "DesignSpace": {{
            "skyColor": "#FF00FF", "startPoint": "Start", "virtualOnly": "Walls", "startView": "{}" }} }},
        "children": [ {{ "name": "Walls", "primitive": "cube", "position": [0, 0, -3] }},
                      {{ "name": "Start", "position": [1, 1.5, 2], "rotation": [20, 90, 0],
                         "components": {{ "DesignStartPoint": {{}} }} }} ] }} ] }})",
                       startView);
}

/// A finger on the view button, which a test can look past while it is down.
class Finger {
public:
    // Needs the virtual view's button on the screen, and keeps its place instead of the button
    // because the text changes during a hold.
    explicit Finger(TestApp& testApp)
        : app(testApp), button(app.Hud().ScreenRect(*app.Hud().FindVisible("View: Virtual")).Center()) {}

    void Hold(float seconds) {
        Send(TouchPhase::Began, button);
        app.RunSeconds(seconds);
    }
    void SlideOff() { Send(TouchPhase::Held, button + Vector2(0.0f, 200.0f)); }
    void Lift() { Send(TouchPhase::Ended, button); }

private:
    // Runs a frame after each touch so that the app has acted on it before the test looks.
    void Send(TouchPhase phase, const Vector2& position) {
        Input::Current().Push(Touch{.id = 1, .position = position, .phase = phase});
        app.RunFrames(1);
    }

    TestApp& app;
    Vector2 button;
};

bool HidesRoom(const TestApp& app) {
    return app.Manager().CameraImage().IsHidden();
}

TEST(DesignSpace, TheVirtualViewSwapsTheRoomForSkyAndWallsAndWarnsOnce) {
    TestApp app(DesignScene("AR"), {.ar = "classroom", .size = {320, 180}});
    app.RunSeconds(1.5f);
    const auto& design = app.Find<DesignSpace>();
    ASSERT_TRUE(design.IsPlaced());
    EXPECT_FALSE(design.VirtualOnly()->ActiveSelf());
    // Taken before the switch, to compare with what the peek shows.
    const Color32 room = Probe(app.Picture(), 0.5f, 0.5f);

    app.Play(R"(press "View: AR")");
    EXPECT_TRUE(design.VirtualOnly()->ActiveSelf());
    EXPECT_THAT(Probe(app.Picture(), 0.5f, 0.5f), IsColor(Sky));

    Finger finger(app);
    finger.Hold(0.4f);
    EXPECT_THAT(Probe(app.Picture(), 0.5f, 0.5f), IsWithinLevels(room, 4));
    finger.Lift();
    EXPECT_THAT(Probe(app.Picture(), 0.5f, 0.5f), IsColor(Sky));

    // Entering the virtual view a second time must not add a warning.
    app.Play(R"(press "View: Virtual"
                press "View: AR")");
    EXPECT_EQ(app.Log().Count("you cannot see the room now"), 1);
}

TEST(DesignSpace, StartingVirtualHidesTheRoomAtOnceButShowsTheWallsOnlyOncePlaced) {
    TestApp app(DesignScene("Virtual"), {.ar = "classroom"});
    const auto& design = app.Find<DesignSpace>();
    // Stops at the first frame that is ready, to catch the gap before the module is placed.
    for (int frame = 0; frame < 30 && !design.IsModeReady(); ++frame) app.RunFrames(1);
    ASSERT_FALSE(design.IsPlaced());
    EXPECT_TRUE(HidesRoom(app));
    EXPECT_FALSE(design.VirtualOnly()->ActiveSelf());

    app.RunSeconds(1.5f);
    EXPECT_TRUE(design.VirtualOnly()->ActiveSelf());
}

TEST(DesignSpace, AHoldPeeksUntilTheFingerLiftsOrLeavesAndAShortPressSwitches) {
    TestApp app(DesignScene("Virtual"), {.phone = true});
    app.RunFrames(3);
    Finger finger(app);

    for (const bool slidesOff : {false, true}) {
        // 0.4 s already counts as a hold, while the press of 0.3 s below still switches.
        finger.Hold(0.4f);
        EXPECT_TRUE(app.Shows("Showing the room"));
        EXPECT_FALSE(HidesRoom(app));
        slidesOff ? finger.SlideOff() : finger.Lift();
        EXPECT_TRUE(app.Shows("View: Virtual"));
        EXPECT_TRUE(HidesRoom(app));
    }
    // The finger that slid off is still down, and lifting it must not switch the view either.
    finger.Lift();

    // In the AR view there is no peek, so even a press of 0.6 s switches.
    app.Play(R"(press "View: Virtual" 0.3
                expect "View: AR"
                press "View: AR" 0.6
                wait 0.5
                expect "View: Virtual"
                expect-not "Walk slowly")");
    EXPECT_TRUE(HidesRoom(app));
}

TEST(DesignSpace, DisablingAtAnyMomentOfAHoldGivesBackRoomCameraAndHud) {
    // 0.1 s ends before the peek begins, and 0.5 s falls within it.
    for (const float heldSeconds : {0.1f, 0.5f}) {
        TestApp app(DesignScene("Virtual"));
        app.RunFrames(3);
        auto& design = app.Find<DesignSpace>();
        const auto& camera = app.Find<DesktopCameraController>();
        const std::vector<std::string> textsBefore = app.Texts();

        Finger finger(app);
        finger.Hold(heldSeconds);
        design.SetEnabled(false);
        // Long enough for the hold of 0.1 s to turn into a peek if disabling had not ended it.
        app.RunSeconds(0.5f);
        finger.Lift();
        EXPECT_FALSE(HidesRoom(app));
        EXPECT_FALSE(camera.IsWalking());
        EXPECT_EQ(app.Texts().size(), textsBefore.size() - 1);

        design.SetEnabled(true);
        app.RunFrames(1);
        EXPECT_TRUE(HidesRoom(app));
        EXPECT_EQ(app.Texts(), textsBefore);
        EXPECT_THAT(camera.Object().Position(), IsNear(Vector3(1.0f, 1.5f, 2.0f)));
        // Start is authored with a pitch of 20° as well, of which the camera takes nothing.
        EXPECT_THAT(camera.Object().Rotation(), IsNear(YawRotation(90.0f), 0.1f));

        app.Play(R"(press "View: Virtual"
                    expect "View: AR")");
    }
}

}  // namespace
}  // namespace omvira
