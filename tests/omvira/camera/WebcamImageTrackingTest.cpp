/*
 * Tests image recognition on camera pictures, which analyses frames on a background thread and
 * brings the results back to the main one. A scripted detector replaces the real one through the
 * global factory, so that tests choose what is found, when it fails and how long it takes. A
 * second detector really looks for marks in the picture, to check the geometry from pixel to
 * content. The last tests cover lifetimes: a running analysis must be able to finish when its
 * component, the app or the process ends.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/BackgroundTasks.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "omvira/camera/DesktopImageTargetSimulator.h"
#include "omvira/camera/WebcamBackground.h"
#include "omvira/camera/recognition/ImageTargetDetectors.h"
#include "omvira/camera/recognition/WebcamImageTracking.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"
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
    // By default nothing is found.
    std::function<std::vector<ImageDetection>()> detect = [] { return std::vector<ImageDetection>(); };
    std::vector<DetectorTarget> targets;
    std::vector<std::uint8_t> gray;
    // The analysis thread writes this and the picture above without a lock, so tests read them
    // only after waiting for the background tasks.
    CameraIntrinsics intrinsics;
    // Atomic, because the detector may be destroyed on the analysis thread.
    std::atomic<bool> isReleased = false;
};

class ScriptedDetector final : public IImageTargetDetector {
public:
    explicit ScriptedDetector(Script& testScript) : script(testScript) {}
    ~ScriptedDetector() override { script.isReleased = true; }

    std::vector<std::string> SetTargets(const std::vector<DetectorTarget>& targets) override {
        // Returning a name reports that target as accepted.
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
        // The factory is global, so it is set before an app starts and cleared in the destructor;
        // otherwise it would keep a pointer to a dead fixture.
        ImageTargetDetectors::Factory = [this] { return std::make_unique<ScriptedDetector>(script); };
    }
    ~RecognitionThread() override { ImageTargetDetectors::Factory = nullptr; }

    // A second launch destroys the running app before it builds the next.
    void Launch() { app.emplace(WhaleScene, TestAppOptions{.camera = TestClip("wide.mp4")}); }

    /// Every analysis ends before the next frame.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            app->RunFrames(1);
            // Makes the tests repeatable: whatever a frame has started is finished before the next
            // frame, which can take in its result.
            BackgroundTasks::WaitForAll();
        }
    }

    /// Runs to the frame that takes in these detections; later analyses find nothing.
    void DetectOnce(std::vector<ImageDetection> detections) {
        // The exchange hands the list to one analysis and leaves it empty, which also ends the
        // loop below. The function refers to the parameter, so it must be replaced before this
        // method returns.
        script.detect = [&] { return std::exchange(detections, {}); };
        while (!detections.empty()) Run(1);
        script.detect = Script().detect;
        // One more frame, in which the main thread takes in the result of the last analysis.
        Run(1);
    }

    /// Runs until an analysis has begun, which then does `stall`.
    void StallAnalysis(const std::function<void()>& stall) {
        // Copies the stall action, because the detector can still be running it after this method
        // has returned.
        script.detect = [this, stall] {
            hasBegun = true;
            stall();
            return std::vector<ImageDetection>();
        };
        Launch();
        // Does not wait for the tasks, which would block for as long as the analysis stalls. The
        // loop below waits only for it to begin.
        app->RunFrames(10);
        while (!hasBegun) std::this_thread::yield();
    }

    // The script is declared before the app and so outlives it: a detector writes to the script
    // until its very end.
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
    // 76 is the grey level of pure red, about 0.299 * 255, and 255 is white. The tolerance allows
    // for the losses of video compression.
    EXPECT_NEAR(script.gray.front(), 76, 3);
    EXPECT_NEAR(script.gray.back(), 255, 3);
    EXPECT_EQ(script.intrinsics.principal, Vector2(320.0f, 180.0f));
    EXPECT_EQ(script.intrinsics.width, 640);
}

TEST_F(RecognitionThread, ShowsSmoothsLosesAndFindsAnImageAgain) {
    Launch();
    Run(3);
    // Drops whatever was found while the app started, so that only the detector's finds are
    // counted.
    found.names.clear();
    // The unknown name is skipped. The first Whale places the anchor at x 0, and the second moves
    // it half of the way to 0.4, hence 0.2.
    DetectOnce({{"Unknown"}, {"Whale", {{0.0f, 0.0f, 1.0f}}}, {"Whale", {{0.4f, 0.0f, 1.0f}}}});
    const SceneObject& anchor = app->Object("Webcam Image - Whale");
    EXPECT_THAT(anchor.LocalPosition(), IsNear(Vector3(0.2f, 0.0f, 1.0f)));
    EXPECT_TRUE(app->Shows("Found image: Whale"));

    // A short gap in the detections must not make the content flicker: it stays for these frames
    // and disappears within the next two.
    Run(17);
    EXPECT_TRUE(anchor.ActiveSelf());
    Run(2);
    EXPECT_FALSE(anchor.ActiveSelf());

    DetectOnce({{"Whale", {{0.0f, 0.0f, 2.0f}}}});
    // After a loss the new pose counts in full. Smoothing from the old one would have given a z of
    // 1.5.
    EXPECT_THAT(anchor.LocalPosition(), IsNear(Vector3(0.0f, 0.0f, 2.0f)));
    EXPECT_THAT(found.names, ElementsAre("Whale", "Whale"));

    const auto& simulator = app->Find<DesktopImageTargetSimulator>();
    // Recognition and the simulated floor images exclude each other, so turning the camera off
    // brings the floor images back.
    EXPECT_FALSE(simulator.ShowsFloorImages());
    app->Find<WebcamBackground>().CycleCamera();
    Run(1);
    EXPECT_FALSE(anchor.ActiveSelf());
    EXPECT_TRUE(simulator.ShowsFloorImages());
}

TEST_F(RecognitionThread, AFailingPlugInIsReportedOnce) {
    // Throws on the background thread at each analysis. Thirty frames leave room for many
    // failures, of which only the first may be logged.
    script.detect = []() -> std::vector<ImageDetection> { throw std::runtime_error("too dark"); };
    Launch();
    Run(30);
    EXPECT_EQ(app->Log().Count("Webcam image analysis failed: too dark"), 1);

    // Now the detector cannot even be created, and the app must fall back to the floor images.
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
    // Blocks the analysis until the flag is set and notified. The flag is a local, so the test
    // must wait for the tasks before it ends.
    StallAnalysis([&] { mayEnd.wait(false); });
    app->Find<WebcamImageTracking>().Destroy();
    app->RunFrames(2);
    // The analysis is still running inside the detector, so the detector has to survive the
    // component that started it.
    EXPECT_FALSE(script.isReleased);

    mayEnd = true;
    mayEnd.notify_all();
    BackgroundTasks::WaitForAll();
    EXPECT_TRUE(script.isReleased);
}

TEST_F(RecognitionThread, TheEndOfTheAppWaitsForARunningAnalysis) {
    // Long enough for the app to reach its end first, if it did not wait.
    StallAnalysis([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    app.reset();
    EXPECT_TRUE(script.isReleased);
}

/// Finds a black dot and a grey one beside it in the picture. The content stands a little way along the ray through the
/// black dot, with its forward axis towards the grey one.
class MarkerDetector final : public IImageTargetDetector {
public:
    static constexpr float Distance = 0.8f;  ///< metres

    std::vector<std::string> SetTargets(const std::vector<DetectorTarget>& targets) override {
        return {targets.at(0).name};
    }

    std::vector<ImageDetection> Detect(const std::vector<std::uint8_t>& gray, int width, int,
                                       const CameraIntrinsics& intrinsics) override {
        const auto pixelOf = [&](auto isLevel) {
            // Takes the first match in row order. The picture must contain one, because otherwise
            // the index would point past the last row.
            const auto index = static_cast<int>(std::ranges::find_if(gray, isLevel) - gray.begin());
            return Vector2(static_cast<float>(index % width), static_cast<float>(index / width)) + 0.5f;
        };
        // The dot has level 0, the tip 128 and the background 255, so the two ranges cannot be
        // confused.
        const Vector2 dot = pixelOf([](std::uint8_t level) { return level < 64; });
        const Vector2 tip = pixelOf([](std::uint8_t level) { return level > 96 && level < 160; });
        // Offset from the optical axis at a depth of 1. Rows count downwards from the top, so y
        // changes its sign below. The distance is therefore a depth along the view axis, not the
        // length of the ray.
        const Vector2 toDot = (dot - intrinsics.principal) / intrinsics.focal;
        const Vector2 toTip = tip - dot;
        return {{"Marker",
                 {Vector3(toDot.x, -toDot.y, 1.0f) * Distance, LookRotation({toTip.x, -toTip.y, 0.0f}, Axis::Back)}}};
    }
};

/// A camera whose picture lies as the test says.
struct TurningCamera final : DeviceCameras {
    struct Stream final : VideoStream {
        explicit Stream(const TurningCamera& owner) : camera(owner) {}
        std::optional<VideoFrame> TryAdvance(double) override { return camera.picture; }
        const TurningCamera& camera;
    };

    std::vector<CameraDevice> List() override { return {{"Camera"}}; }
    std::unique_ptr<VideoStream> Open(const std::string&, const CameraFormat&) override {
        return std::make_unique<Stream>(*this);
    }

    VideoFrame picture;
};

struct MarkerTracking : testing::Test {
    MarkerTracking() {
        ImageTargetDetectors::Factory = [] { return std::make_unique<MarkerDetector>(); };
    }
    ~MarkerTracking() override { ImageTargetDetectors::Factory = nullptr; }
};

TEST_F(MarkerTracking, PutsTheContentWhereThePictureShowsTheMarkerHoweverItIsTurned) {
    // From the bottom left of the picture as it is delivered.
    const Vector2Int dot(24, 50);
    // The dot lies off centre and the tip is offset unequally in x and y, so a mirrored or turned
    // result cannot pass by chance.
    const Vector2Int tip = dot + Vector2Int(5, 3);

    // Only upright and upside down are tried, as a picture that lies sideways has no intrinsics.
    for (const int rotation : {0, 180}) {
        SCOPED_TRACE(testing::Message() << "turned by " << rotation);
        TurningCamera cameras;
        cameras.picture = {Image(128, 72, Color32{255, 255, 255, 255}), {.rotationAngle = rotation}};
        cameras.picture.image.At(dot.x, dot.y) = Color32{0, 0, 0, 255};
        cameras.picture.image.At(tip.x, tip.y) = Color32{128, 128, 128, 255};
        Scene scene{{.cameras = &cameras}};

        auto config = std::make_shared<OmviraConfig>();
        config->imageTargets.push_back(ImageTargetItem{
            .name = "Marker",
            .texture = std::make_shared<engine::Texture>("Marker", Image(64, 64, Color32{128, 128, 128, 255}))});
        auto theme = std::make_shared<OmviraTheme>();
        theme->imageTargetMaterial = Material::Create(std::make_shared<Shader>());
        SceneObject& session = SceneObject::Create("Session");
        session.SetActive(false);
        auto& manager = session.AddComponent<OmviraManager>();
        manager.Initialize({.config = config, .theme = theme});

        SceneObject& view = SceneObject::Create("View");
        auto& camera = view.AddComponent<Camera>();
        auto& feed = view.AddComponent<WebcamBackground>();
        feed.Initialize(&camera, &manager);
        scene.Wake();
        // The feed has to be initialised and the scene awake by now; the frames that follow
        // deliver the picture, analyse it and take in the result.
        ASSERT_TRUE(WebcamImageTracking::TryCreate(view, manager, feed, camera));
        for (int frame = 0; frame < 5; ++frame) {
            scene.RunFrame(0.1);
            BackgroundTasks::WaitForAll();
        }

        // Where the quad shows a pixel's centre, seen from the view camera.
        const SceneObject& quad = *view.FindChild("Camera Image");
        const auto shown = [&](const Vector2Int& pixel) {
            // The dot's centre is at (24.5 / 128, 50.5 / 72), about (0.191, 0.701). The quad's own
            // coordinates run from -0.5 to 0.5, which makes it (-0.309, 0.201).
            const Vector2 uv = (Vector2(pixel) + 0.5f) / Vector2(128.0f, 72.0f);
            return view.InverseTransformPoint(quad.TransformPoint(Vector3(uv - 0.5f, 0.0f)));
        };
        const SceneObject& anchor = *view.FindChild("Webcam Image - Marker");
        const Vector3 toDot = shown(dot);
        // The quad stands at another depth than the content, so the point is moved along its ray
        // to the detector's depth, which keeps it at the same place on the screen.
        EXPECT_THAT(anchor.LocalPosition(), IsNear(toDot * (MarkerDetector::Distance / toDot.z), 0.005f));
        const Vector3 toTip = shown(tip) - toDot;
        EXPECT_THAT(anchor.LocalRotation() * Axis::Forward, IsNear(Normalized(Vector3(toTip.x, toTip.y, 0.0f)), 0.01f));
    }
}

TEST(BackgroundThreadDeathTest, ASuddenExitWaitsForARunningTask) {
    // Runs the death test in a freshly started process instead of a plain fork, which would be
    // unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitDuringTask = [] {
        BackgroundTasks::Run([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::fputs("the task ended", stderr);
        });
        // Exits while the task is still asleep. Its text can reach the error output, which the
        // expectation reads, only if the exit waits.
        std::exit(0);
    };
    EXPECT_EXIT(exitDuringTask(), testing::ExitedWithCode(0), "the task ended");
}

}  // namespace
}  // namespace omvira
