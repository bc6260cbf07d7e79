/*
 * Plays the noise game through TestApp and checks its meter, taps, homes, clock, sound and gauge.
 * Street wraps a list of objects in a scene with a QuietCityGame, and Source writes one noise cube
 * for that list, so that a test states little more than levels and positions. Two tests load the
 * scene "quiet-city" instead. Steps build on each other: a walk decides which sources the next tap
 * can reach.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "EcoHud.h"
#include "app/Machine.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Renderer.h"
#include "omvira/modules/eco/quiet_city/Decibels.h"
#include "omvira/modules/eco/quiet_city/NoiseSource.h"
#include "omvira/modules/eco/quiet_city/QuietCityGame.h"
#include "omvira/modules/eco/quiet_city/QuietHome.h"
#include "support/Media.h"
#include "support/Pixels.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

/// The player stands one metre over the origin, and looks along +z.
std::string Street(std::string_view props) {
    return fmt::format(R"({{
      "camera": {{ "pivot": [0, 1, 1], "pitch": 0, "distance": 1 }},
      "objects": [ {{ "components": {{ "ModulePlacement": {{}}, "QuietCityGame": {{}} }}, "children": [ {} ] }} ] }})",
                       props);
}

std::string Source(std::string_view name, float level, const Vector3& at) {
    return fmt::format(R"({{ "name": "{0}", "primitive": "cube", "scale": 0.1, "position": [{2}, {3}, {4}],
                            "components": {{ "NoiseSource": {{ "sourceName": "{0}", "level": {1} }} }} }})",
                       name, level, at.x, at.y, at.z);
}

TEST(Decibels, LevelsFallWithDistanceAndAddAsEnergies) {
    // Ten times the distance takes 20 dB off: 90 at 1 m, 70 at 10 m. Nearer than half a metre the
    // level stays at 90 + 20·log10(2) = 96.02, which also keeps distance 0 finite.
    for (const auto& [distance, level] : {std::pair{0.0f, 96.02f}, {0.3f, 96.02f}, {1.0f, 90.0f}, {10.0f, 70.0f}}) {
        EXPECT_NEAR(Decibels::At(90, distance), level, 0.01f) << distance << " m";
    }
    // Two equal powers make 10·log10(2·10^6) = 63.01.
    EXPECT_NEAR(Decibels::Add(60, 60), 63.01f, 0.01f);
    EXPECT_NEAR(Decibels::Add(35, 90), 90.0f, 0.01f);
}

TEST(QuietCity, TheMeterFlickersAboutTheLevelOfHiddenSourcesMeasuredFlat) {
    // With no source, 35 dB remain. Far lies 10 m off in plan and 29 m higher: 70 dB shows that
    // height is left out, as the slanted 30.7 m would give about 60. Left and Right bring 60 each,
    // together 63.
    const std::pair<std::string, float> cases[]{
        {"", 35.0f},
        {Source("Far", 90, {0, 30, 10}), 70.0f},
        {Source("Left", 80, {-10, 0, 0}) + "," + Source("Right", 80, {10, 0, 0}), 63.0f},
    };
    for (const auto& [props, level] : cases) {
        TestApp app(Street(props));
        std::vector<float> readings;
        for (int frame = 0; frame < 60; ++frame) {
            app.RunFrames(1);
            readings.push_back(app.Find<QuietCityGame>().Reading());
        }
        EXPECT_THAT(readings, testing::Each(testing::FloatNear(level, 0.8f)));
        EXPECT_GT(std::ranges::max(readings) - std::ranges::min(readings), 0.2f);
        EXPECT_TRUE(app.Shows(fmt::format("{} dB", level)));
    }
}

TEST(QuietCity, ASourceIsFoundOnceFromNearbyAndOnlyThenTakesOneTap) {
    // In plan Near is √(0.3² + 1.45²) = 1.48 m away and Far 1.55 m, so the two enclose the reach
    // of a find.
    TestApp app(Street(Source("Near", 60, {0.3f, 1, 1.45f}) + "," + Source("Far", 60, {0, 1, 1.55f})));
    app.Play(R"(tap "Far"
                expect "Dealt with 0 of 2"
                tap "Near"
                tap "Near"
                expect "Dealt with 1 of 2")");
    EXPECT_EQ(app.Log().Count("Found it: Near. Tap it."), 1);
    EXPECT_EQ(app.Log().Count("Fixed."), 1);
    EXPECT_FALSE(app.HasLogged("Found it: Far"));

    // A short walk brings Far within reach. The clock runs 0.8 minutes a second from 22:00, so
    // about 10 s make 22:08.
    app.Play(R"(key W 0.1
                wait 10
                tap "Far"
                expect "Quiet before midnight. The street sleeps at 22:08.")");
    EXPECT_EQ(app.Find<QuietCityGame>().State(), RoundState::Won);
}

TEST(QuietCity, HomesSleepWhereItIsQuietButNotBeforeTheFirstFix) {
    // Pump alone gives 48.4 dB at Beside and 47.1 dB at Away, on either side of the sleeping
    // limit. Whisper adds next to nothing there, so its fix permits sleep without changing the
    // levels. The null window must be passed over.
    TestApp app(Street(Source("Whisper", 20, {0, 1, 1}) + "," + Source("Pump", 50, {0, 0, 10}) + R"(,
        { "name": "Beside", "position": [1.2, 0, 10], "components": { "QuietHome": {} } },
        { "name": "Away", "position": [1.4, 0, 10], "components": { "QuietHome": { "windows": [null, "Window"] } },
          "children": [ { "name": "Window" } ] })"));
    const SceneObject& window = app.Object("Window");
    app.Play(R"(wait 0.2
                expect "Homes asleep 0 of 2"
                tap "Whisper"
                expect "Homes asleep 1 of 2")");
    EXPECT_FALSE(app.Object("Beside").GetComponent<QuietHome>()->Asleep());
    EXPECT_FALSE(window.ActiveSelf());

    app.Play(R"(press "Restart")");
    EXPECT_TRUE(window.ActiveSelf());
}

TEST(QuietCity, AStreetWithoutSourcesIsLostAtMidnight) {
    TestApp app(Street(""));
    // Two hours pass in 150 s, so 149.5 s are 119.6 minutes, shown as 23:59.
    app.Play(R"(wait 149.5
                expect "23:59"
                wait 1
                expect "00:00")");
    EXPECT_EQ(app.Find<QuietCityGame>().State(), RoundState::Lost);
}

TEST(QuietCity, RestartHidesASourceAndBringsBackItsSoundAndPulse) {
    TestApp app("quiet-city");
    const auto& sound = *app.Object("Dog").GetComponent<AudioSource>();
    const auto& pulse = *app.Object("Dog").FindChild("Visual")->FindChild("Pulse")->GetComponent<Renderer>();
    app.RunSeconds(5);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FALSE(pulse.IsActiveAndEnabled());

    app.Play(R"(key W 0.2
                tap "Dog")");
    EXPECT_FALSE(sound.IsPlaying());
    // Enabled() reads the renderer's own flag, so a hidden parent alone would not satisfy this.
    EXPECT_FALSE(pulse.Enabled());

    app.Play(R"(key F 0.1
                press "Restart")");
    // The source is hidden again, so the pulse that Restart enabled shows only after the next
    // walk.
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FALSE(pulse.IsActiveAndEnabled());
    app.Play("key W 0.2");
    EXPECT_TRUE(pulse.IsActiveAndEnabled());
}

TEST(QuietCity, TheStreetIsHeardLouderFromNearerAndFallsSilent) {
    TestApp app("quiet-city", {.loopbackSound = true});
    const auto loudnessAfter = [&](std::string_view steps) {
        app.Play(steps);
        platform::OpenAlOutput& output = *app.Application().Machine().audio;
        // This tenth of a second is dropped, so that the second measured next holds the sound
        // after the steps.
        output.Render(0.1);
        return Length(Loudness(output.Render(1.0)));
    };
    const float atStart = loudnessAfter("wait 0.1");
    EXPECT_GT(atStart, 0.02f);
    EXPECT_GT(loudnessAfter("key W 0.9"), 1.5f * atStart);

    for (NoiseSource* source : Scene::Current().FindAll<NoiseSource>()) source->Silence();
    EXPECT_LT(loudnessAfter("wait 0.1"), 0.001f);
}

TEST(QuietCity, TheGaugeIsPaintedAlsoOnANewLayer) {
    TestApp app(Street(""));
    EcoHud::ExpectSameAfterReenable(app);

    // Straight over the hub lies 70 dB, where amber turns to red.
    const Image picture = app.Picture();
    // Probe takes fractions of the 1280 by 720 picture. The points below lie ten pixels to either
    // side of the hub's x, 16 + 115 = 131.
    const auto zoneAt = [&](float x) { return Probe(picture, x / 1280, (160.0f + 46 + 87) / 720); };
    EXPECT_EQ(zoneAt(16 + 115 - 10), (Color32{255, 176, 64}));
    EXPECT_EQ(zoneAt(16 + 115 + 10), (Color32{217, 64, 64}));
}

}  // namespace
}  // namespace omvira
