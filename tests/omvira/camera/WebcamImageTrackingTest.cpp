#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/BackgroundTasks.h"
#include "omvira/camera/DesktopImageTargetSimulator.h"
#include "omvira/camera/WebcamBackground.h"
#include "omvira/camera/recognition/ImageTargetDetectors.h"
#include "omvira/camera/recognition/WebcamImageTracking.h"
#include "support/FoundImages.h"
#include "support/Media.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

using testing::ElementsAre;

constexpr const char* WhaleScene = R"({ "config": { "imageTargets": [
    { "name": "Whale", "texture": ")" OMVIRA_SOURCE_DIR R"(/scenes/sandbox/posters/whale.png" } ] } })";

/// What the test's detector is to do, and what it was given.
struct Script {
    std::function<std::vector<ImageDetection>()> detect = [] { return std::vector<ImageDetection>(); };
    std::vector<DetectorTarget> targets;
    std::vector<std::uint8_t> gray;
    CameraIntrinsics intrinsics;
    std::atomic<bool> isReleased = false;
};

class ScriptedDetector final : public IImageTargetDetector {
public:
    explicit ScriptedDetector(Script& testScript) : script(testScript) {}
    ~ScriptedDetector() override { script.isReleased = true; }

    std::vector<std::string> SetTargets(const std::vector<DetectorTarget>& targets) override {
        script.targets = targets;
        return {targets.at(0).name};
    }

    std::vector<ImageDetection> Detect(const std::vector<std::uint8_t>& gray, int, int,
                                       const CameraIntrinsics& intrinsics) override {
        script.gray = gray;
        script.intrinsics = intrinsics;
        return script.detect();
    }

private:
    Script& script;
};

struct RecognitionThread : testing::Test {
    RecognitionThread() {
        ImageTargetDetectors::Factory = [this] { return std::make_unique<ScriptedDetector>(script); };
    }
    ~RecognitionThread() override { ImageTargetDetectors::Factory = nullptr; }

    void Launch() { app.emplace(WhaleScene, TestAppOptions{.camera = TestClip("wide.mp4")}); }

    /// Every analysis ends before the next frame.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            app->RunFrames(1);
            BackgroundTasks::WaitForAll();
        }
    }

    /// Runs to the frame that takes in these detections; later analyses find nothing.
    void DetectOnce(std::vector<ImageDetection> detections) {
        script.detect = [&] { return std::exchange(detections, {}); };
        while (!detections.empty()) Run(1);
        script.detect = Script().detect;
        Run(1);
    }

    /// Runs until an analysis has begun, which then does `stall`.
    void StallAnalysis(const std::function<void()>& stall) {
        script.detect = [this, stall] {
            hasBegun = true;
            stall();
            return std::vector<ImageDetection>();
        };
        Launch();
        app->RunFrames(10);
        while (!hasBegun) std::this_thread::yield();
    }

    Script script;
    std::atomic<bool> hasBegun = false;
    FoundImages found;
    std::optional<TestApp> app;
};

TEST_F(RecognitionThread, GivesTheDetectorThinnedOutPicturesTopRowFirst) {
    Launch();
    Run(10);
    EXPECT_TRUE(app->HasLogged("Webcam image recognition ready for: Whale"));
    EXPECT_EQ(script.targets.at(0).gray.size(), 420U * 594U);

    ASSERT_EQ(script.gray.size(), 640U * 360U);
    EXPECT_NEAR(script.gray.front(), 76, 3);
    EXPECT_NEAR(script.gray.back(), 255, 3);
    EXPECT_EQ(script.intrinsics.principal, Vector2(320.0f, 180.0f));
    EXPECT_EQ(script.intrinsics.width, 640);
}

TEST_F(RecognitionThread, ShowsSmoothsLosesAndFindsAnImageAgain) {
    Launch();
    Run(3);
    found.names.clear();
    DetectOnce({{"Unknown"}, {"Whale", {{0.0f, 0.0f, 1.0f}}}, {"Whale", {{0.4f, 0.0f, 1.0f}}}});
    const SceneObject& anchor = app->Object("Webcam Image - Whale");
    EXPECT_THAT(anchor.LocalPosition(), IsNear(Vector3(0.2f, 0.0f, 1.0f)));
    EXPECT_TRUE(app->Shows("Found image: Whale"));

    Run(17);
    EXPECT_TRUE(anchor.ActiveSelf());
    Run(2);
    EXPECT_FALSE(anchor.ActiveSelf());

    DetectOnce({{"Whale", {{0.0f, 0.0f, 2.0f}}}});
    EXPECT_THAT(anchor.LocalPosition(), IsNear(Vector3(0.0f, 0.0f, 2.0f)));
    EXPECT_THAT(found.names, ElementsAre("Whale", "Whale"));

    const auto& simulator = app->Find<DesktopImageTargetSimulator>();
    EXPECT_FALSE(simulator.ShowsFloorImages());
    app->Find<WebcamBackground>().CycleCamera();
    Run(1);
    EXPECT_FALSE(anchor.ActiveSelf());
    EXPECT_TRUE(simulator.ShowsFloorImages());
}

TEST_F(RecognitionThread, AFailingPlugInIsReportedOnce) {
    script.detect = []() -> std::vector<ImageDetection> { throw std::runtime_error("too dark"); };
    Launch();
    Run(30);
    EXPECT_EQ(app->Log().Count("Webcam image analysis failed: too dark"), 1);

    ImageTargetDetectors::Factory = []() -> std::unique_ptr<IImageTargetDetector> {
        throw std::runtime_error("no licence");
    };
    Launch();
    Run(5);
    EXPECT_EQ(app->Log().Count("Webcam image recognition is not available: no licence"), 1);
    EXPECT_TRUE(app->Find<DesktopImageTargetSimulator>().ShowsFloorImages());
}

TEST_F(RecognitionThread, ARunningAnalysisOutlivesItsComponent) {
    std::atomic<bool> mayEnd = false;
    StallAnalysis([&] { mayEnd.wait(false); });
    app->Find<WebcamImageTracking>().Destroy();
    app->RunFrames(2);
    EXPECT_FALSE(script.isReleased);

    mayEnd = true;
    mayEnd.notify_all();
    BackgroundTasks::WaitForAll();
    EXPECT_TRUE(script.isReleased);
}

TEST_F(RecognitionThread, TheEndOfTheAppWaitsForARunningAnalysis) {
    StallAnalysis([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    app.reset();
    EXPECT_TRUE(script.isReleased);
}

TEST(BackgroundThreadDeathTest, ASuddenExitWaitsForARunningTask) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitDuringTask = [] {
        BackgroundTasks::Run([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::fputs("the task ended", stderr);
        });
        std::exit(0);
    };
    EXPECT_EXIT(exitDuringTask(), testing::ExitedWithCode(0), "the task ended");
}

}  // namespace
}  // namespace omvira
