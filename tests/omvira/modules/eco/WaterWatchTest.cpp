/*
 * Runs the farm season day by day and checks watering, weather, crop health and the harvest.
 * SmallFarm gives a single field with known numbers, while "water-watch" loads a whole scene.
 * RunToNextDay steps frames until the day changes or the round ends, and TendUntil repeats it with
 * the field kept moist, so that a test reaches a later day without using water. Days count from 0,
 * and a day's effects on moisture, health and tank show once the next day has begun.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "omvira/modules/eco/water_watch/FarmField.h"
#include "omvira/modules/eco/water_watch/WaterWatchGame.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

/// One bare field, with a start moisture of 45.
constexpr const char* SmallFarm = R"({ "objects": [ {
    "components": { "ModulePlacement": {}, "WaterWatchGame": { "sun": "Sun", "rain": "Rain" } },
    "children": [ { "name": "Field", "primitive": "cube", "scale": 0.3, "components": { "FarmField": {} } },
                  { "name": "Sun", "components": { "Light": {} } },
                  { "name": "Rain", "components": { "ParticleSystem": {} } } ] } ] })";

void RunToNextDay(TestApp& app) {
    const auto& game = app.Find<WaterWatchGame>();
    // The state is checked as well, because the day may stop advancing when the round ends, and
    // the loop would then never finish.
    for (const int day = game.Day(); game.Day() == day && game.State() == RoundState::Playing;) app.RunFrames(1);
}

/// Keeps the field well, so that the season goes on, until that many days are over.
void TendUntil(TestApp& app, int day) {
    // The day asked for must be one the season can reach, since RunToNextDay returns at once when
    // the round is over. A day already reached does nothing, so calls in one test must go forward.
    while (app.Find<WaterWatchGame>().Day() < day) {
        app.Find<FarmField>().SetMoisture(60);
        RunToNextDay(app);
    }
}

void TapField(TestApp& app, int times = 1) {
    for (int i = 0; i < times; ++i) app.Play(R"(tap "Field")");
}

TEST(FarmSeason, HealthAndGradesChangeAtTheirThresholds) {
    // The pairs sit on both sides of each limit: 15 and 30 belong to the better band above them,
    // and 92 is the last moisture that still does good.
    const std::pair<float, float> changes[]{{14.9f, -14}, {15, -6}, {29.9f, -6}, {30, 4}, {92, 4}, {92.1f, -5}};
    for (const auto& [moisture, change] : changes) EXPECT_EQ(FarmSeason::HealthChange(moisture), change) << moisture;

    const std::pair<float, const char*> grades[]{{80, "A"}, {79.9f, "B"}, {60, "B"}, {40, "C"}, {39.9f, "–"}};
    for (const auto& [health, grade] : grades) EXPECT_EQ(FarmSeason::Grade(health), grade) << health;
}

TEST(WaterWatch, AWateringCostsItsLitresAndWastesWhatOverflows) {
    // Drip adds 18 points, Flood 42, and a flood loses a quarter of its 60 L anyway. The share
    // that overflows is lost too: from 90, a drip has 8 of 18 points too many, so 20 · 8 / 18 =
    // 8.89 L. From 79, a flood overflows by 21 of 42, so 30 + 15 = 45 L.
    const struct {
        const char* button;
        float before, after, used, wasted;
        bool isTooWet;
    } cases[]{
        {"Drip  20 L", 74, 92, 20, 0, false},
        {"Drip  20 L", 90, 100, 20, 8.89f, true},
        {"Flood  60 L", 45, 87, 60, 15, false},
        {"Flood  60 L", 79, 100, 60, 45, true},
    };
    for (const auto& [button, before, after, used, wasted, isTooWet] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", button, before));
        TestApp app(SmallFarm);
        const auto& game = app.Find<WaterWatchGame>();
        app.Find<FarmField>().SetMoisture(before);
        app.Play(fmt::format(R"(press "{}")", button));
        TapField(app);
        EXPECT_EQ(app.Find<FarmField>().Moisture(), after);
        EXPECT_EQ(game.Used(), used);
        EXPECT_EQ(game.Tank(), 400 - used);
        EXPECT_NEAR(game.Wasted(), wasted, 0.01f);
        EXPECT_EQ(app.Shows("Too wet! Roots need air as well as water."), isTooWet);
    }
}

TEST(WaterWatch, ALowTankRefusesAFloodThenADripAndRestartFillsIt) {
    TestApp app(SmallFarm);
    const auto& game = app.Find<WaterWatchGame>();
    app.Play(R"(press "Flood  60 L")");
    // Six floods take 360 of the 400 L, and the seventh is refused. Of the three drips that
    // follow, two empty the tank and the third is refused, which makes two messages.
    TapField(app, 7);
    EXPECT_EQ(game.Tank(), 40);
    app.Play(R"(press "Drip  20 L")");
    TapField(app, 3);
    EXPECT_EQ(game.Tank(), 0);
    EXPECT_EQ(app.Log().Count("The tank is almost empty. Wait for rain or use drip."), 2);

    // Flood is chosen before the restart, yet the next tap adds 18 points and costs 20 L: Restart
    // goes back to drip as well.
    app.Play(R"(press "Flood  60 L"
                press "Restart")");
    TapField(app);
    EXPECT_EQ(app.Find<FarmField>().Moisture(), 45 + 18);
    EXPECT_TRUE(app.Shows("380 L"));
    EXPECT_TRUE(app.Shows("Water used   20 L\nRun-off      0 L\nCrop health  75%"));
}

TEST(WaterWatch, RainFallsForItsDayWetsTheFieldAndFillsTheTankToItsBrim) {
    TestApp app(SmallFarm);
    const auto& game = app.Find<WaterWatchGame>();
    const auto& rain = app.Find<ParticleSystem>();
    // Ten drips of 20 L make room in the tank, so that the 140 L gained by rain can be seen in
    // full. The gain comes when day 5 ends, which is why the tank still holds 200 L during it.
    TapField(app, 10);
    TendUntil(app, 5);
    EXPECT_TRUE(rain.IsPlaying());
    EXPECT_EQ(game.Tank(), 200);

    TendUntil(app, 6);
    EXPECT_EQ(app.Find<FarmField>().Moisture(), 60 + 28);
    EXPECT_EQ(game.Tank(), 340);
    EXPECT_FALSE(rain.IsPlaying());
    TendUntil(app, 7);
    EXPECT_FALSE(rain.IsPlaying()) << "a second dry day switched it over";
    // Another 140 L would make 480, so the tank stops at its 400.
    TendUntil(app, 13);
    EXPECT_EQ(game.Tank(), 400);

    TendUntil(app, 20);
    ASSERT_TRUE(rain.IsPlaying());
    app.Play(R"(press "Restart")");
    EXPECT_FALSE(rain.IsPlaying());
}

TEST(WaterWatch, TheSunFollowsTheWeatherAndTheHour) {
    TestApp app(SmallFarm);
    const Light& sun = *app.Object("Sun").GetComponent<Light>();
    // The dawn tolerance is wider because a frame has already passed by then. On the rainy day 5
    // the light stays at 0.55, and only the hot day 2 tints it.
    for (const auto& [day, dawn, noon] : {std::tuple{1, 0.5f, 1.15f}, {2, 0.5f, 1.45f}, {5, 0.55f, 0.55f}}) {
        TendUntil(app, day);
        app.RunFrames(1);
        EXPECT_NEAR(sun.intensity, dawn, 0.04f) << day;
        app.RunSeconds(1.5f);
        EXPECT_NEAR(sun.intensity, noon, 0.01f) << day;
        EXPECT_EQ(sun.color == Colors::White, day != 2);
    }
}

TEST(WaterWatch, TheHarvestIsWonFromSixtyPercentBeforeRounding) {
    const std::tuple<float, RoundState, const char*> cases[]{
        {60.0f, RoundState::Won, "Harvest 60% (grade B). Water used 0 L, lost 0 L."},
        {59.5f, RoundState::Lost, "Harvest 60% (grade C). Water used 0 L, lost 0 L."},
    };
    for (const auto& [health, state, message] : cases) {
        TestApp app(SmallFarm);
        TendUntil(app, 29);
        // The last evening adds 4 to the health of a moist field, so 56 ends at 60, and 55.5 at
        // 59.5. The latter is displayed as 60% but is judged unrounded, hence grade C and a loss.
        app.Find<FarmField>().SetHealth(health - 4);
        TendUntil(app, 30);
        EXPECT_EQ(app.Find<WaterWatchGame>().State(), state);
        EXPECT_THAT(app.Texts(), testing::IsSupersetOf({message, "Harvest", "Mild, 26°C"}));
        // Nine hot days come in five spells.
        EXPECT_EQ(app.Log().Count("Heatwave coming. Fields will dry fast."), 5);
        EXPECT_EQ(app.Log().Count("Rain today! The tank fills up."), 3);
    }
}

TEST(WaterWatch, LeftAloneTheFarmWithersAndIsLost) {
    TestApp app("water-watch");
    const auto& carrots = *app.Object("Carrot Field").GetComponent<FarmField>();
    const SceneObject& plants = app.Object("Carrot Field/Plants");
    const SceneObject& gauge = app.Object("Carrot Field/Gauge/Level");
    // The health starts at 75. At a moisture of 30 it gains 4, at 15 it loses 6, and at 0 it loses
    // 14: 79, 73, 59. The change follows the moisture left after the day's drying.
    for (const auto& [moisture, health] : {std::pair{30.0f, 79.0f}, {15.0f, 73.0f}, {0.0f, 59.0f}}) {
        RunToNextDay(app);
        EXPECT_EQ(carrots.Moisture(), moisture);
        EXPECT_EQ(carrots.Health(), health);
        EXPECT_THAT(plants.LocalScale(), IsNear(Vector3(1, 0.35f + 0.0065f * health, 1)));
        // The gauge keeps a sliver of 0.02 when the field is dry.
        EXPECT_THAT(gauge.LocalScale(), IsNear(Vector3(1, std::max(0.02f, moisture / 100), 1)));
    }
    app.RunSeconds(30);
    EXPECT_EQ(app.Find<WaterWatchGame>().State(), RoundState::Lost);
    EXPECT_TRUE(app.HasLogged("The crops have dried up. Water earlier, before the hot days."));

    app.Play(R"(press "Restart")");
    EXPECT_THAT(plants.LocalScale(), IsNear(Vector3(1, 0.8375f, 1)));
}

TEST(WaterWatch, AnEarlyLossShowsTheWeatherOfTheDayThatWouldHaveBegun) {
    TestApp app(SmallFarm);
    TendUntil(app, 1);
    app.Find<FarmField>().SetMoisture(0);
    // Dry ground takes 14 of these 15 points, and the remaining 1 is already a loss. The forecast
    // has moved on to the hot day 2, but its heatwave is not announced.
    app.Find<FarmField>().SetHealth(15);
    RunToNextDay(app);
    EXPECT_THAT(app.Texts(), testing::IsSupersetOf({"Harvest", "Hot, 37°C"}));
    EXPECT_FALSE(app.HasLogged("Heatwave"));
}

TEST(WaterWatch, AFarmWithoutFieldsIsLostOnItsFirstEvening) {
    TestApp app(R"({ "objects": [ { "components": { "ModulePlacement": {}, "WaterWatchGame": {} } } ] })");
    RunToNextDay(app);
    EXPECT_EQ(app.Find<WaterWatchGame>().State(), RoundState::Lost);
}

}  // namespace
}  // namespace omvira
