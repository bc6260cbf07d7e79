/*
 * Checks that hiding the camera image and pausing occlusion can be undone without losing the state
 * from before. The tests start a wired session, act through the manager's switch and then look at
 * the camera, its background component and the occlusion manager. Pauses are held by keys, and a
 * room scan lifts them for its duration, so several tests mix the order of pausing, scanning and
 * resuming.
 */
#include "ar/CameraBackground.h"
#include "ar/Occlusion.h"
#include "engine/render/Camera.h"
#include "omvira/camera/CameraImageSwitch.h"
#include "omvira/scanner/RoomScanner.h"
#include "support/WiredSession.h"

namespace omvira {
namespace {

constexpr Color Red{1.0f, 0.0f, 0.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f};

class CameraImage : public WiredSession {
protected:
    [[nodiscard]] CameraImageSwitch& Switch() const { return manager->CameraImage(); }
    // Both conditions are needed: a scan keeps the manager enabled even when occlusion is
    // configured off, and then only the preference tells the difference.
    [[nodiscard]] bool Occludes() const {
        const ar::Occlusion& occlusion = *manager->OcclusionManager();
        return occlusion.Enabled() && occlusion.requestedPreference == ar::OcclusionPreference::Environment;
    }

    // These two serve only by their addresses, as keys for a pause. Their equal values show that
    // keys are not compared by content.
    const int portal = 0;
    const int stage = 0;
};

TEST_F(CameraImage, HidesBehindTheSkyAndComesBackAsItWas) {
    StartOnPhone();
    std::vector<bool> changes;
    subscriptions += Switch().Changed.Subscribe([&](bool isHidden) { changes.push_back(isHidden); });
    const Camera& camera = *manager->ARCamera();
    const auto& background = *camera.Object().GetComponent<ar::CameraBackground>();
    const Color colorBefore = camera.backgroundColor;

    Switch().Show();
    Switch().Hide(Red);
    // Hiding again changes the colour but raises no second event, and it must not overwrite the
    // remembered colour with Red.
    Switch().Hide(Blue);
    RunFrames();
    EXPECT_EQ(camera.backgroundColor, Blue);
    EXPECT_FALSE(background.Enabled());
    EXPECT_FALSE(Occludes());

    // The image is hidden, so this shows it again and the colour passed here goes unused.
    Switch().Toggle(Red);
    EXPECT_EQ(camera.backgroundColor, colorBefore);
    EXPECT_TRUE(background.Enabled());
    EXPECT_TRUE(Occludes());
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(CameraImage, CannotHideBeforeTheModeIsKnownAndSaysSoOnce) {
    Wake();
    Switch().Hide(Red);
    Switch().Hide(Red);

    EXPECT_FALSE(Switch().IsHidden());
    EXPECT_FALSE(Switch().IsOcclusionPaused());
    EXPECT_EQ(log.Count("cannot be hidden before the mode is known"), 1);
}

TEST_F(CameraImage, TheLastKeyGivesOcclusionBackAsItWasBeforeThePause) {
    for (const bool wasOn : {true, false}) {
        config->realWorldOcclusion = wasOn;
        StartOnPhone();
        Switch().PauseOcclusion(&portal);
        Switch().PauseOcclusion(&portal);
        Switch().PauseOcclusion(&stage);
        // One resume is enough although this key paused twice: keys are not counted. The next call
        // uses a key that never paused and must change nothing.
        Switch().ResumeOcclusion(&portal);
        Switch().ResumeOcclusion(this);
        EXPECT_FALSE(Occludes());

        Switch().ResumeOcclusion(&stage);
        EXPECT_EQ(Occludes(), wasOn);
    }
}

TEST_F(CameraImage, AScanLiftsThePauseAndLeavesOcclusionAsItWas) {
    for (const auto& [wasOn, resumesDuringScan] :
         {std::pair(true, false), {true, true}, {false, false}, {false, true}}) {
        SCOPED_TRACE(testing::Message() << wasOn << resumesDuringScan);
        config->realWorldOcclusion = wasOn;
        StartOnPhone();
        Switch().PauseOcclusion(&portal);
        manager->RoomScanner()->StartScan();
        EXPECT_TRUE(manager->OcclusionManager()->Enabled());
        EXPECT_EQ(Occludes(), wasOn);

        if (resumesDuringScan) Switch().ResumeOcclusion(&portal);
        manager->RoomScanner()->FinishScan();
        // With occlusion on and no resume during the scan, the pause takes hold again afterwards
        // and only the resume below ends it. With a resume during the scan, occlusion is back at
        // once.
        EXPECT_EQ(Occludes(), wasOn && resumesDuringScan);
        Switch().ResumeOcclusion(&portal);
        EXPECT_EQ(Occludes(), wasOn);
        EXPECT_EQ(manager->OcclusionManager()->Enabled(), wasOn);
    }
}

TEST_F(CameraImage, ASwitchThatIsGoneHearsNoMoreOfTheScanner) {
    StartOnPhone();
    // The temporary switch is destroyed at the end of this statement, with its pause still in
    // force.
    CameraImageSwitch(*manager).PauseOcclusion(&portal);
    manager->RoomScanner()->StartScan();
    EXPECT_FALSE(Occludes()) << "only that switch would have lifted its pause";
}

TEST_F(CameraImage, APauseDoesNotLetAPhoneWithoutDepthEscapeTheSupportCheck) {
    provider.depthSupport = ar::Support::Undecided;
    StartOnPhone();
    Switch().PauseOcclusion(&portal);
    // The verdict changes while the pause holds, so the resume must not simply bring back the "on"
    // from before it.
    provider.depthSupport = ar::Support::Unsupported;
    RunSeconds(20.0f);
    Switch().ResumeOcclusion(&portal);
    RunFrames();

    EXPECT_FALSE(Occludes());
}

}  // namespace
}  // namespace omvira
