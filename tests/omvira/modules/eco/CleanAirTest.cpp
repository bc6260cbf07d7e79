/*
 * Plays the clean air game through its screen and checks the figures that result. A town is put
 * together from plot digits, a string of letters and digits then chooses tools and taps plots, and
 * the test reads the air value, money, cars and state. A round in this town starts at 68 with
 * €120k; it is won at 20 or less and lost when the plots run out above that. The other tests cover
 * the bands, a restart and a car's way back.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "EcoHud.h"
#include "omvira/modules/eco/clean_air/ReduzUzeGame.h"
#include "omvira/modules/eco/clean_air/TrafficCar.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

/// Roadside plots "1" to "6", back plots "7" to "9", and three cars.
std::string Town(std::string_view plots) {
    std::string children;
    for (const char plot : plots) {
        // Each plot ends in a comma, which is valid because the cars always follow.
        children += fmt::format(R"({{ "name": "{}", "primitive": "cube", "scale": 0.1, "position": [{}, 0, 0],
                                      "components": {{ "BuildSlot": {{ "roadside": {} }} }} }},)",
                                plot, 0.2 * (plot - '5'), plot <= '6');
    }
    return R"({ "templates": { "Car": { "components": { "TrafficCar": { "from": [0, 0, 1], "to": [1, 0, 1], "speed": 1 } } } },
        "objects": [ { "name": "Town", "components": { "ModulePlacement": {}, "ReduzUzeGame": {} }, "children": [ )" +
           children + R"({ "template": "Car" }, { "template": "Car" }, { "template": "Car" } ] } ] })";
}

/// T, L and B choose the tree, the bike lane and the bus stop; a digit taps that plot.
void PlayMoves(TestApp& app, std::string_view moves) {
    const std::map<char, std::string> tools{{'T', "Tree  €10k"}, {'L', "Bike lane  €20k"}, {'B', "Bus stop  €30k"}};
    // A chosen tool stays in hand for the digits after it, and the tree is in hand at the start.
    for (const char move : moves) {
        app.Play(tools.contains(move) ? "press \"" + tools.at(move) + "\"" : fmt::format("tap \"{}\"", move));
    }
}

TEST(CleanAir, BuildsFollowTheRules) {
    using enum RoundState;
    // By the road a tree takes off 7, on a back plot 4; a bike lane takes off 9 and one car, a bus
    // stop 15 and up to two cars. So 789123B4 gives 68 − 3 × 4 − 3 × 7 − 15 = 20 and leaves 120 −
    // 6 × 10 − 30 = 30.
    const struct {
        const char* what;
        const char* plots;
        const char* moves;
        float pm;
        int budget;
        std::size_t cars;
        RoundState state;
        const char* shown;
    } cases[]{
        {"a tree works harder by the road", "127", "17", 57, 100, 3, Playing, "Very poor"},
        {"a built plot takes no more", "12", "L1B1", 59, 100, 2, Playing, "€100k"},
        {"no bus stop or lane on a back plot", "17", "B7L7", 68, 120, 3, Playing, "That goes along a road."},
        {"too dear", "1234789", "789L12B34", 23, 20, 0, Playing, "Not enough money for that."},
        {"exactly 20 wins, on the last plot", "1234789", "789123B4", 20, 30, 1, Won, "PM2.5 is down to 20."},
        {"four bus stops", "12345", "B1234", 8, 0, 0, Won, "Good"},
        {"no plot left", "17", "17", 57, 100, 3, Lost, "The budget is gone"},
        {"a back plot left, whatever the tool", "17", "B1", 53, 90, 1, Playing, "Goal: Fair (20 or less)"},
        {"nothing is built after the end", "123456", "B123T45", 16, 20, 0, Won, "Fair"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app(Town(c.plots));
        const auto& game = app.Find<ReduzUzeGame>();
        PlayMoves(app, c.moves);
        EXPECT_EQ(game.Pm(), c.pm);
        EXPECT_EQ(game.Budget(), c.budget);
        EXPECT_EQ(Scene::Current().FindAll<TrafficCar>().size(), c.cars);
        EXPECT_EQ(game.State(), c.state);
        EXPECT_TRUE(app.Shows(c.shown));
    }
}

TEST(CleanAir, ABandIncludesItsTop) {
    // 20 is still in band 1 and 21 already in band 2; anything above 75, even infinity, falls in
    // the last.
    const std::pair<float, std::size_t> cases[]{{0, 0},  {10, 0}, {10.5f, 1}, {20, 1}, {21, 2},
                                                {25, 2}, {50, 3}, {75, 4},    {76, 5}, {Infinity, 5}};
    for (const auto& [pm, band] : cases) EXPECT_EQ(CityPlan::Band(pm), band) << pm;
}

TEST(CleanAir, RestartClearsThePlotsAndBringsBackTheCarsAndTheTreeTool) {
    TestApp app("clean-air");
    app.Play(R"(press "Bus stop  €30k"
                tap "Far Left Plot")");
    const SceneObject& plot = app.Object("Far Left Plot");
    // Joins the names of the active parts, so a match also shows that no other part is on.
    const auto shownParts = [&] {
        std::string names;
        for (const SceneObject* part : plot.Children()) names += part->ActiveSelf() ? part->Name() : "";
        return names;
    };
    EXPECT_EQ(shownParts(), "Bus Stop");
    EcoHud::ExpectSameAfterReenable(app);

    app.Play(R"(press "Restart")");
    EXPECT_EQ(shownParts(), "Marker");
    EXPECT_EQ(Scene::Current().FindAll<TrafficCar>().size(), 8u);
    EXPECT_EQ(app.Find<ReduzUzeGame>().Tool(), CityBuild::Tree);
    EXPECT_EQ(app.Find<ReduzUzeGame>().Pm(), 68.0f);
}

TEST(CleanAir, ACarTurnsRoundAtTheEndOfItsRoad) {
    TestApp app(Town(""));
    const SceneObject& car = app.Object("Car");
    app.RunSeconds(0.5f);
    const Vector3 outward = car.Position();
    EXPECT_NEAR(outward.x, 0.5f, 0.07f);
    EXPECT_GT(car.Forward().x, 0.99f);

    app.RunSeconds(1.0f);
    // After x + 1 m of driving on a road of 1 m the car is at 2 − (x + 1) = 1 − x. Starting from
    // the measured x keeps the first run's frame error out, so the tolerance can be small.
    EXPECT_NEAR(car.Position().x, 1.0f - outward.x, 1e-3f);
    EXPECT_LT(car.Forward().x, -0.99f);
}

}  // namespace
}  // namespace omvira
