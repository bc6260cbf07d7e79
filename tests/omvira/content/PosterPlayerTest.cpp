/*
 * Plays test clips on a poster in a whole desktop app and judges them by drawn pixels and rendered
 * sound. Launch builds the app from JSON and has to come first, because the other helpers reach
 * into the optional app. Time then passes through RunSeconds or a script given to Play, ShownFrame
 * reads the picture and Listen the loudness.
 */
#include <fmt/core.h>

#include "app/Machine.h"
#include "omvira/content/PosterPlayer.h"
#include "omvira/content/VideoSurface.h"
#include "support/Media.h"
#include "support/TestApp.h"
#include "support/WorldPixels.h"

namespace omvira {
namespace {

// A loudness between the two limits passes neither check, so a faint remainder cannot be taken for
// sound or for silence.
constexpr float Audible = 0.01f;
constexpr float Silence = 0.001f;

/// One poster on the desktop's grid, with a clip as its "video" or its "audio".
class PosterMediaTest : public testing::Test {
protected:
    // The settings are pasted in front of the clip's key, so they must bring their own trailing
    // comma. A second call replaces the running app with a new one.
    void Launch(std::string_view key, const std::string& clip, std::string_view settings = "") {
        app.emplace(fmt::format(R"({{ "config": {{ "imageTargets": [ {{
                        "name": "Film", "texture": "{}/scenes/sandbox/posters/whale.png", "widthMeters": 1,
                        "media": {{ {} "{}": "{}" }} }} ] }} }})",
                                OMVIRA_SOURCE_DIR, settings, key, TestClip(clip)),
                    TestAppOptions{.loopbackSound = true});
    }

    /// The pixel at an offset in metres from the poster's middle, to its right and its top.
    Color32 PosterPixel(const Vector2& offset = {}) {
        return PixelOf(app->Picture(), app->Object("Film Content").Position() + AtHeight(offset, 0.0f));
    }

    /// The number of the frame that counter.mp4 shows.
    int ShownFrame() { return RoundToInt((static_cast<float>(PosterPixel().g) - 20.0f) / 10.0f); }

    /// Leaves out the fade that follows a start or a stop.
    float Listen() {
        platform::OpenAlOutput& output = *app->Application().Machine().audio;
        output.Render(0.1);
        return Loudness(output.Render(0.1)).x;
    }

    std::optional<TestApp> app;
};

TEST_F(PosterMediaTest, AVideoAndItsSoundStopOnPauseAndGoOnAfterPlay) {
    Launch("video", "counter.mp4");
    EXPECT_EQ(ShownFrame(), 0);
    // The clip runs at ten frames a second, so 0.55 s falls in the middle of frame 5, away from a
    // frame change.
    app->RunSeconds(0.55f);
    EXPECT_EQ(ShownFrame(), 5);
    EXPECT_GT(Listen(), Audible);

    app->Play("tap \"Film Content\"\npress \"Pause\"");
    // Read after the script, because the tap and the press may take frames of their own.
    const int paused = ShownFrame();
    app->RunSeconds(0.7f);
    EXPECT_EQ(ShownFrame(), paused);
    EXPECT_LT(Listen(), Silence);

    app->Play("press \"Play\"\nwait 0.3");
    // The wait alone is worth three frames. The tolerance of one allows for the time around the
    // press.
    EXPECT_NEAR(ShownFrame(), paused + 4, 1);
    EXPECT_GT(Listen(), Audible);
}

TEST_F(PosterMediaTest, AVideoCoversItsPosterTheRightWayRound) {
    Launch("video", "quadrants.mp4");
    // Three corners are enough to rule out a mirrored or turned picture. At 0.45 of a half width
    // of 0.5 they also show that the video reaches close to the edge.
    EXPECT_THAT(PosterPixel({-0.45f, 0.65f}), IsColor({1.0f, 0.0f, 0.0f}, 8));
    EXPECT_THAT(PosterPixel({0.45f, 0.65f}), IsColor({0.0f, 1.0f, 0.0f}, 8));
    EXPECT_THAT(PosterPixel({-0.45f, -0.65f}), IsColor({0.0f, 0.0f, 1.0f}, 8));
}

TEST_F(PosterMediaTest, AVideoStartsOverOrEndsAsItsLoopSays) {
    Launch("video", "counter.mp4");
    // The clip has 20 frames. 2.35 s is frame 23, which is frame 3 of the second round, while
    // without the loop the last frame, 19, stays.
    app->RunSeconds(2.35f);
    EXPECT_EQ(ShownFrame(), 3);
    EXPECT_GT(Listen(), Audible);

    Launch("video", "counter.mp4", R"("loop": false,)");
    app->RunSeconds(2.35f);
    EXPECT_EQ(ShownFrame(), 19);
    EXPECT_LT(Listen(), Silence);
}

TEST_F(PosterMediaTest, ASoundHasItsVolumeAndReturnsWithItsContentUnlessItWasPaused) {
    Launch("audio", "counter.mp4");
    const float full = Listen();
    Launch("audio", "counter.mp4", R"("volume": 0.5,)");
    // Compared with the same clip at full volume, so the clip's own level does not matter.
    EXPECT_NEAR(Listen() / full, 0.5f, 0.02f);

    SceneObject& content = app->Object("Film Content");
    const auto listenWhile = [&](bool isShown) {
        content.SetActive(isShown);
        // The frame lets the content's new state reach the sound before it is measured.
        app->RunFrames(1);
        return Listen();
    };
    EXPECT_LT(listenWhile(false), Silence);
    EXPECT_GT(listenWhile(true), Audible);

    // A poster with only a sound has a VideoSurface as well. Its pause must outlast hiding and
    // showing the content, which otherwise starts the sound again.
    content.GetComponent<VideoSurface>()->Pause();
    listenWhile(false);
    EXPECT_LT(listenWhile(true), Silence);
}

}  // namespace
}  // namespace omvira
