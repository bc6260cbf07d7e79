/*
 * Tests LightHunterGame in schools put together from up to three rooms: Gym and Hall are lit and
 * empty, Office has someone in it. School() joins the chosen rooms into a scene, and the tests tap
 * rooms and let time pass, then read the meter, the timer, the clock and the lights. Their numbers
 * rest on one rule, checked first by itself: a second of play is two minutes of the night.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/render/Light.h"
#include "engine/ui/UIDocument.h"
#include "omvira/modules/eco/light_hunter/LightHunterGame.h"
#include "omvira/modules/eco/light_hunter/NightShift.h"
#include "omvira/modules/eco/light_hunter/SchoolRoom.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

// The null entries beside the real glow and lamp must be skipped without harm. "Nobody" is the
// figure of a room that is not occupied, so it has to be hidden.
constexpr const char* Gym = R"({ "name": "Gym", "primitive": "cube", "scale": 0.3,
    "components": { "SchoolRoom": { "roomName": "Gym", "watts": 3000, "glows": ["Glow", null], "lamps": ["Lamp", null],
                                    "person": "Nobody" } },
    "children": [ { "name": "Glow" }, { "name": "Nobody" },
                  { "name": "Lamp", "components": { "Light": { "type": "Point" } } } ] })";
constexpr const char* Hall = R"({ "name": "Hall", "primitive": "cube", "scale": 0.3, "position": [-0.6, 0, 0],
    "components": { "SchoolRoom": { "roomName": "Hall", "watts": 2000 } } })";
constexpr const char* Office = R"({ "name": "Office", "primitive": "cube", "scale": 0.3, "position": [0.6, 0, 0],
    "components": { "SchoolRoom": { "roomName": "Office", "watts": 1000, "occupied": true } } })";

constexpr const char* PlacementFirst = R"("ModulePlacement": {}, "LightHunterGame": {})";

// The order of the components is a parameter because it decides which of the two starts first. No
// rooms give an empty list of children.
std::string School(const std::vector<std::string>& rooms, const std::string& components = PlacementFirst) {
    return R"({ "objects": [ { "components": {)" + components + R"(}, "children": [)" + Joined(rooms, ",") + "] } ] }";
}

int Torches() {
    // The torch is told by its type, Spot; the lamp in the Gym is a Point light and does not
    // count.
    return static_cast<int>(std::ranges::count(Scene::Current().FindAll<Light>(), LightType::Spot, &Light::type));
}

TEST(NightShift, TheClockRunsTwoMinutesASecondAndWrapsAtMidnight) {
    // 32.5 s are 65 minutes after 19:00, so 20:05. Parts of a minute are dropped: 0.49 s are 0.98
    // minutes and still show 19:00.
    const std::pair<float, const char*> cases[]{
        {0.0f, "19:00"}, {0.49f, "19:00"}, {32.5f, "20:05"}, {75.0f, "21:30"}, {150.0f, "00:00"}};
    for (const auto& [seconds, clock] : cases) EXPECT_EQ(NightShift::ClockAt(seconds), clock);
}

TEST(LightHunter, TheMeterCountsLitRoomsAndTheSavingEmptyOnes) {
    TestApp app(School({Gym, Hall, Office}));
    const LightHunterGame& game = app.Find<LightHunterGame>();
    app.RunSeconds(6.0f);
    // All three rooms draw 6 kW together, and 6 s stand for 12 minutes: 6 x 0.2 h = 1.2 kWh. The
    // occupied Office is on the meter but not among the two empty rooms.
    EXPECT_NEAR(game.Kwh(), 1.2f, 0.01f);
    EXPECT_TRUE(app.Shows("0001.2"));
    EXPECT_TRUE(app.Shows("€ 0.30   ·   2 empty rooms lit"));

    // The second tap finds the room dark already and must neither light it again nor log it twice.
    app.Play(R"(tap "Gym"
                tap "Gym"
                expect "Gym  off")");
    EXPECT_EQ(app.Log().Count("Gym: lights off."), 1);
    const float before = game.Kwh();
    app.RunSeconds(6.0f);
    // Without the Gym 3 kW are left, half of the first rate.
    EXPECT_NEAR(game.Kwh() - before, 0.6f, 0.01f);

    // Hall was the last empty room, so this wins the round. The saving counts the 5 kW of Gym and
    // Hall and leaves out the Office.
    app.Play(R"(tap "Hall"
                expect "that saves about 8,550 kWh a school year.")");
}

TEST(LightHunter, ARoomGoesDarkAndRestartLightsItAgain) {
    TestApp app(School({Gym, Hall}));
    const SceneObject& glow = app.Object("Glow");
    const Light& lamp = *app.Object("Lamp").GetComponent<Light>();
    EXPECT_FALSE(app.Object("Gym").FindChild("Nobody")->ActiveSelf());

    app.Play(R"(tap "Gym")");
    EXPECT_FALSE(glow.ActiveSelf() || lamp.Enabled());

    app.Find<LightHunterGame>().Restart();
    EXPECT_TRUE(glow.ActiveSelf() && lamp.Enabled());
    EXPECT_TRUE(app.Shows("1:15") && app.Shows("0000.00 kWh"));
    // A restart must not list the rooms a second time.
    EXPECT_EQ(std::ranges::count(app.Texts(), "Gym"), 1);
}

TEST(LightHunter, EachTapOnAnOccupiedRoomCostsFiveSeconds) {
    TestApp app(School({Gym, Office}));
    const LightHunterGame& game = app.Find<LightHunterGame>();
    // Runs up to a time since the start of the round, whatever has already passed. The seconds
    // lost to taps are not part of Elapsed().
    const auto runTo = [&](float seconds) { app.RunSeconds(seconds - game.Elapsed()); };
    app.Play(R"(tap "Office"
                tap "Office")");
    EXPECT_TRUE(app.Shows("Office  (someone here)"));
    EXPECT_TRUE(app.Shows("\"Hey! I'm still working here!\" (Office, -5 s)"));
    // A wrong tap costs time but leaves the light on.
    EXPECT_TRUE(app.Object("Office").GetComponent<SchoolRoom>()->LightsOn());

    // Two taps cost 10 s, so after 2.2 s the timer has 75 - 10 - 2.2 = 62.8 s left and shows 1:02.
    // The clock jumps ahead with it: 12.2 s are 24 minutes. The rows at 49.8 and 50.3 s lie on
    // either side of 15 s left, where the timer changes colour, and the last two on either side of
    // the end at 65 s.
    const struct {
        float played;
        const char *timer, *clock;
        bool isUrgent;
        RoundState state;
    } cases[]{{2.2f, "1:02", "19:24", false, RoundState::Playing},
              {49.8f, "0:15", "20:59", false, RoundState::Playing},
              {50.3f, "0:14", "21:00", true, RoundState::Playing},
              {64.8f, "0:00", "21:29", true, RoundState::Playing},
              {65.2f, "0:00", "21:30", true, RoundState::Lost}};
    for (const auto& [played, timer, clock, isUrgent, state] : cases) {
        SCOPED_TRACE(played);
        runTo(played);
        const auto timerLabel = app.Hud().FindVisible(timer);
        ASSERT_TRUE(timerLabel);
        EXPECT_EQ(timerLabel->style.color != Colors::White, isUrgent);
        EXPECT_TRUE(app.Shows(clock));
        EXPECT_EQ(game.State(), state);
    }
}

TEST(LightHunter, AFullSchoolIsWonAtOnceAndOneWithoutRoomsNever) {
    // There is no empty room to darken, so the round is won within the first frames with a saving
    // of 0.
    TestApp(School({Office})).Play(R"(wait 0.1
                                      expect "that saves about 0 kWh")");
    // No rooms at all must not count as all rooms dark: the round runs its 75 s and is lost.
    TestApp(School({})).Play(R"(wait 75.5
                                expect "0000.00 kWh"
                                expect "The caretaker locked up")");
}

TEST(LightHunter, TheRoomsAreListedWhetherThePlacementOrTheGameIsReadyFirst) {
    // The game builds its list from the rooms, and neither order of starting may leave it empty.
    for (const char* components : {PlacementFirst, R"("LightHunterGame": {}, "ModulePlacement": {})"}) {
        const TestApp app(School({Gym, Office}, components));
        EXPECT_TRUE(app.Shows("Gym") && app.Shows("Office")) << components;
    }
}

TEST(LightHunter, OnlyTheDesktopHasATorchWhichGoesWithADisableAndReturnsWithARestart) {
    for (const std::string ar : {"", "classroom"}) {
        TestApp app(School({Gym}), {.ar = ar});
        LightHunterGame& game = app.Find<LightHunterGame>();
        // Restarting a round that already has its torch must not add a second one.
        game.Restart();
        EXPECT_EQ(Torches(), ar.empty() ? 1 : 0);

        game.SetEnabled(false);
        app.RunFrames(1);
        EXPECT_EQ(Torches(), 0);

        game.SetEnabled(true);
        // The torch is counted after both steps, enabling and restarting, so this does not tell
        // which of them brings it back.
        game.Restart();
        EXPECT_EQ(Torches(), ar.empty() ? 1 : 0);
    }
}

}  // namespace
}  // namespace omvira
