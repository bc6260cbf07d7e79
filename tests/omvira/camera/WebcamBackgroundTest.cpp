/*
 * Tests the live camera picture behind the scene in two ways. A scripted phone drives the
 * component alone in frames of 0.1 seconds, to cover permissions, cameras that fail and the hiding
 * of the picture, with the notices as the main evidence. After that, whole apps play video clips
 * as their camera, and the tests measure pixels of the rendered result. Both parts step through
 * the camera cycle, in which off comes after the last camera.
 */
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "omvira/camera/WebcamBackground.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/desktop/VirtualGround.h"
#include "support/Media.h"
#include "support/Pixels.h"
#include "support/TestApp.h"
#include "support/WorldPixels.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A phone whose user and cameras do what the test says.
struct ScriptedPhone final : Device, DeviceCameras {
    // Refers back to the phone instead of copying from it, so that a change made by a test shows
    // at the next frame.
    struct Stream final : VideoStream {
        explicit Stream(const ScriptedPhone& owner) : phone(owner) {}

        std::optional<VideoFrame> TryAdvance(double) override {
            // An exception from a running stream stands for a camera that is pulled out.
            if (phone.isUnplugged) throw std::runtime_error("unplugged");
            return phone.picture;
        }

        const ScriptedPhone& phone;
    };

    [[nodiscard]] bool IsMobile() const override { return true; }
    [[nodiscard]] bool HasPermission(std::string_view) const override { return isGranted; }
    // Keeps the callback without calling it, so that a test decides when the user answers, if at
    // all.
    void RequestPermission(std::string_view, const std::function<void()>& answered) override { answer = answered; }

    std::vector<CameraDevice> List() override { return {{"Front", true}, {"Back", false}}; }
    std::unique_ptr<VideoStream> Open(const std::string& name, const CameraFormat&) override {
        // The front camera is listed but can never be opened, which gives the tests a failure at
        // once rather than after a wait.
        if (name == "Front") throw std::runtime_error("broken");
        return std::make_unique<Stream>(*this);
    }

    bool isGranted = true;
    bool isUnplugged = false;
    std::function<void()> answer;
    std::optional<VideoFrame> picture = VideoFrame{Image(128, 72)};
};

struct WebcamBackgroundOnAPhone : testing::Test {
    WebcamBackgroundOnAPhone() {
        auto theme = std::make_shared<OmviraTheme>();
        theme->imageTargetMaterial = Material::Create(std::make_shared<Shader>());
        SceneObject& session = SceneObject::Create("Session");
        // An inactive session keeps the manager from waking with the scene, as the feed needs only
        // its config and theme.
        session.SetActive(false);
        auto& manager = session.AddComponent<OmviraManager>();
        manager.Initialize({.config = std::make_shared<OmviraConfig>(), .theme = theme});

        feed.Initialize(&view.AddComponent<Camera>(), &manager);
        scene.Wake();
    }

    void Run(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 10.0f); ++frame) scene.RunFrame(0.1);
    }

    // The order of these members matters. The scene holds pointers to the phone, the view is
    // created within the scene, and the subscription comes last so that it ends before the list it
    // writes to.
    ScriptedPhone phone;
    Scene scene{{.device = &phone, .cameras = &phone}};
    SceneObject& view = SceneObject::Create("View");
    WebcamBackground& feed = view.AddComponent<WebcamBackground>();
    std::vector<std::string> notices;
    Subscription listening = feed.Notification.Subscribe([this](const std::string& text) { notices.push_back(text); });
};

TEST_F(WebcamBackgroundOnAPhone, GivesUpOnAnUnansweredPermissionAndAsksAgainAtTheButton) {
    phone.isGranted = false;
    // Patience ends at about 20 seconds: nothing is said after 19.5, and the notice is there after
    // 20.5.
    Run(19.5f);
    EXPECT_THAT(notices, IsEmpty());
    Run(1.0f);
    EXPECT_THAT(notices, ElementsAre("Camera permission was denied. Allow camera access in the device settings."));
    // A refusal that arrives after the component has given up.
    phone.answer();

    feed.CycleCamera();
    // The callback carries no result. The grant is read through HasPermission, so it must be set
    // before the answer.
    phone.isGranted = true;
    phone.answer();
    Run(0.3f);
    EXPECT_EQ(notices.back(), "Camera: Back");
}

TEST_F(WebcamBackgroundOnAPhone, ReportsCamerasThatDoNotStartAndIgnoresTheButtonMeanwhile) {
    // A frame of 16 by 16 does not count as a picture, so the camera remains in its starting phase
    // until the time runs out.
    phone.picture->image = Image(16, 16);
    Run(3.5f);
    // Pressed while the camera is still starting, so it must neither switch nor say anything.
    feed.CycleCamera();
    EXPECT_THAT(notices, IsEmpty());

    Run(1.0f);
    // Back is the last of the two cameras, so the first press turns the camera off and the second
    // tries Front, which fails when opened and gets the same notice as the timeout.
    feed.CycleCamera();
    feed.CycleCamera();
    EXPECT_THAT(notices, ElementsAre("Camera 'Back' did not start. Is another app using it?", "Camera off.",
                                     "Camera 'Front' did not start. Is another app using it?"));
}

TEST_F(WebcamBackgroundOnAPhone, ShowsItsPictureOnlyWhileItRunsAndIsNotHidden) {
    feed.SetImageHidden(true);
    Run(0.3f);
    const SceneObject& quad = *view.FindChild("Camera Image");
    EXPECT_FALSE(quad.ActiveSelf());
    // Showing takes effect at once, without another frame.
    feed.SetImageHidden(false);
    EXPECT_TRUE(quad.ActiveSelf());

    phone.isUnplugged = true;
    Run(0.1f);
    EXPECT_FALSE(quad.ActiveSelf());
    EXPECT_EQ(notices.back(), "Camera off.");
}

TEST_F(WebcamBackgroundOnAPhone, HasIntrinsicsUnlessItsPictureLiesSideways) {
    phone.picture->orientation.rotationAngle = 180;
    Run(0.3f);
    // The focal length follows from half the picture's height, 36 pixels, and half of a 60 degree
    // view: about 62.4. A turn by 180 degrees keeps width and height in place, while 270 swaps
    // them and leaves no intrinsics.
    EXPECT_NEAR(feed.TryGetIntrinsics().value().focal, 36.0f / std::tan(30.0f * DegToRad), 0.01f);

    phone.picture->orientation.rotationAngle = 270;
    Run(0.1f);
    EXPECT_FALSE(feed.TryGetIntrinsics());
}

// Keeps the ground grid off the picture, as its tint would disturb the colours that are measured.
constexpr const char* BareScene = R"({ "config": { "showPlanesOnStart": false } })";

Image PictureWithoutHud(TestApp& app) {
    app.Object("HUD").SetActive(false);
    return app.Picture();
}

/// How far the black square in the middle reaches along a direction, in pixels.
int BlackReach(const Image& picture, const Vector2Int& direction) {
    // For even sizes the middle pixel is the first of the right half. Right of the centre the clip
    // is green and white, both strong in green, so going right or along y finds the square's edge.
    // Going left would meet red and blue, which this test does not tell from black.
    const Vector2Int middle(picture.width / 2, picture.height / 2);
    for (int reach = 0;; ++reach) {
        const Vector2Int pixel = middle + direction * reach;
        if (picture.At(pixel.x, pixel.y).g > 128) return reach;
    }
}

TEST(CameraPicture, StandsUprightAndCoversTheViewUnstretchedInBothOrientations) {
    for (const char* clip : {"quadrants.mp4", "sideways.mp4"}) {
        for (const Vector2Int& size : {Vector2Int(720, 320), Vector2Int(320, 640)}) {
            SCOPED_TRACE(testing::Message() << clip << " on a screen " << size.x << " wide");
            TestApp app(BareScene, {.camera = TestClip(clip), .size = size});
            app.RunFrames(3);
            const Image picture = PictureWithoutHud(app);
            EXPECT_THAT(Probe(picture, 0.0f, 1.0f), IsColor({1.0f, 0.0f, 0.0f}, 8));
            EXPECT_THAT(Probe(picture, 1.0f, 1.0f), IsColor({0.0f, 1.0f, 0.0f}, 8));
            EXPECT_THAT(Probe(picture, 0.0f, 0.0f), IsColor({0.0f, 0.0f, 1.0f}, 8));
            EXPECT_THAT(Probe(picture, 1.0f, 0.0f), IsColor(Colors::White, 8));

            // The black square is 36 pixels wide in a clip of 256 by 144, and covering takes the
            // larger ratio. At 720 by 320 that is 2.8125, so half a side is about 50.6 pixels; at
            // 320 by 640 it is 4.44, so 80. Equal reach in both directions rules out stretching.
            const double halfSide = 18.0 * std::max(size.x / 256.0, size.y / 144.0);
            EXPECT_NEAR(BlackReach(picture, {1, 0}), halfSide, 3.0);
            EXPECT_NEAR(BlackReach(picture, {0, 1}), halfSide, 3.0);
        }
    }
}

TEST(CameraPicture, TheButtonCyclesToOffAndBackAndTheGridLiesFaintOverThePicture) {
    TestApp app("{}", {.camera = TestClip("quadrants.mp4")});
    const Color fill = app.Manager().Theme()->gridFillColor;
    const Color sky = Camera::Main()->backgroundColor;
    // Blends the grid's fill over a background, with the fill's own alpha weakened by the given
    // factor.
    const auto groundOver = [&](const Color& below, float alpha) { return below + (fill - below) * (fill.a * alpha); };
    // This point on the ground lies within a grid cell, away from its lines.
    const auto cellPixel = [&] { return PixelOf(app.Picture(), {0.75f, 0.0f, -0.25f}); };
    const auto showsClip = [&] {
        return testing::Value(cellPixel(), IsColor(groundOver(Colors::White, VirtualGround::OverCameraAlpha), 6));
    };
    app.Play(R"(wait 0.2
                expect "Camera: quadrants.mp4"
                expect-log "Camera image 256x144, rotation 0, mirrored False.")");
    EXPECT_TRUE(showsClip()) << "in the white quarter, under a grid cell";

    app.Play(R"(press "camera-button"
                expect "Camera off.")");
    EXPECT_FALSE(showsClip());
    // With the camera off the grid returns to full strength, over the sky colour.
    EXPECT_THAT(cellPixel(), IsColor(groundOver(sky, 1.0f), 6));

    app.Play(R"(press "camera-button"
                wait 0.2
                expect "Camera: quadrants.mp4")");
    EXPECT_TRUE(showsClip());
}

TEST(CameraPicture, AMachineWithoutACameraSaysSoAndRunsOn) {
    // No camera is passed, so the list of devices is empty. The message must reach both the log
    // and the screen.
    TestApp app(BareScene);
    app.RunFrames(2);
    EXPECT_TRUE(app.HasLogged("Cameras found: none"));
    EXPECT_TRUE(app.Shows("No camera found. Showing the virtual scene only."));
}

}  // namespace
}  // namespace omvira
