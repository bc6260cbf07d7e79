/*
 * Plays a known clip through the OpenAL output and measures what comes out, rendered to memory by
 * the loopback destination so that no sound device is needed. The scene's clock and the output's
 * are separate: a frame passes changes on to the output, Render produces sound, and Listen moves
 * both by the same time. The last test uses the loudspeakers' path instead, on a machine made to
 * have no driver.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "platform/audio/OpenAlOutput.h"
#include "support/Media.h"

namespace platform {
namespace {

constexpr float Silence = 0.001f;

/// One second: a tone, then from halfway on nothing.
AudioClipPtr HalfATone() {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.resize(clip->sampleRate);
    for (int i = 0; i < clip->sampleRate / 2; ++i) {
        clip->samples[i] = static_cast<std::int16_t>(16000.0 * std::sin(i * 0.06));
    }
    return clip;
}

struct HeardSource : testing::Test {
    // The clip is set before the scene wakes, because the source starts by itself: the first test
    // hears it without a call to Play.
    HeardSource() {
        listener.AddComponent<Camera>();
        source.clip = HalfATone();
        scene.Wake();
        scene.RunFrame(0.0);
    }

    /// Lets time pass, and gives the loudness of its second half, when any fade is over.
    Vector2 Listen(double seconds) {
        // A frame of no length hands over what the test has just changed, such as a pause or a
        // position, before any sound is rendered.
        scene.RunFrame(0.0);
        output.Render(seconds / 2);
        const Vector2 loudness = Loudness(output.Render(seconds / 2));
        scene.RunFrame(seconds);
        return loudness;
    }

    // The scene points at the output and the objects live in the scene, so the members must be
    // declared in this order.
    OpenAlOutput output{OpenAlOutput::Destination::Loopback};
    Scene scene{{.audio = &output}};
    SceneObject& listener = SceneObject::Create("Listener");
    AudioSource& source = SceneObject::Create("Source").AddComponent<AudioSource>();
};

TEST_F(HeardSource, GoesOnWhereItWasPausedAndEndsUnlessItLoops) {
    EXPECT_GT(Listen(0.3).x, 0.1f);
    source.Pause();
    EXPECT_LT(Listen(1.0).x, Silence);
    source.Resume();
    // The clip was paused at 0.3 s, so this hears 0.4 to 0.5 s, the end of the tone, and the next
    // call the silence after it. Had the clip started over, the next call would still hear the
    // tone.
    EXPECT_GT(Listen(0.2).x, 0.1f);
    EXPECT_LT(Listen(0.2).x, Silence);
    Listen(0.4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0.0);

    source.loop = true;
    source.Play();
    // This ends 0.1 s into the second round, so the next call hears the tone from 0.2 to 0.3 s.
    Listen(1.1);
    EXPECT_GT(Listen(0.2).x, 0.1f);
    source.Object().SetActive(false);
    EXPECT_LT(Listen(0.1).x, Silence);
}

TEST_F(HeardSource, ComesFromItsPlaceAsFarAsItsBlendSays) {
    const auto hear = [&](float blend, const Vector3& position) {
        source.spatialBlend = blend;
        source.Object().SetPosition(position);
        // Play starts the clip over, so every call compares the same stretch of tone, from 0.1 to
        // 0.2 s.
        source.Play();
        return Listen(0.2);
    };
    const Vector2 flat = hear(0.0f, Axis::Right * 4.0f);
    EXPECT_NEAR(flat.x, flat.y, 0.01f);

    const Vector2 near = hear(1.0f, Axis::Right);
    // The loudness has the left ear in x and the right ear in y.
    EXPECT_GT(near.y, 3.0f * near.x);
    const Vector2 far = hear(1.0f, Axis::Right * 4.0f);
    // Loudness falls with distance: at 4 m it is a quarter of that at 1 m. A blend of 0.8 then
    // mixes 0.2 of the flat sound with 0.8 of the placed one.
    EXPECT_NEAR(far.y, near.y / 4.0f, 0.01f);
    EXPECT_NEAR(hear(0.8f, Axis::Right * 4.0f).y, 0.2f * flat.y + 0.8f * far.y, 0.01f);

    listener.SetRotation(YawRotation(180.0f));
    EXPECT_NEAR(hear(1.0f, Axis::Right).x, near.y, 0.01f);
}

/// In a process of its own, since OpenAL chooses its drivers once.
TEST(SoundDeviceDeathTest, AMachineWithoutOneSaysSoOnceAndRunsOn) {
    // This style runs the test program afresh for the child, so no earlier test there has made
    // OpenAL choose a driver.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playTwice = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        int lines = 0;
        const Subscription listening = Log::Listen([&](LogLevel, const std::string&) { ++lines; });
        OpenAlOutput output(OpenAlOutput::Destination::Loudspeakers);
        Scene scene({.audio = &output});
        for (const char* name : {"First", "Second"}) {
            SceneObject::Create(name).AddComponent<AudioSource>().clip = HalfATone();
        }
        scene.Wake();
        for (int frame = 0; frame < 3; ++frame) scene.RunFrame(0.1);
        return lines;
    };
    // The exit code carries the number of log lines out of the child: two sources over three
    // frames must give exactly 1. The text is looked for in what the child writes to its standard
    // error.
    EXPECT_EXIT(std::exit(playTwice()), testing::ExitedWithCode(1), "No sound device was found.");
}

}  // namespace
}  // namespace platform
