/*
 * Tests the fire rules of HeatScoutGame in forests whose distances decide which tree a tower sees
 * and which trees set each other alight. Forest() and ForestAt() write the scene; the tests then
 * light trees directly, let time pass and read tree states, log and HUD. Fires started by the heat
 * itself do not disturb the short tests, since nothing ignites in the first 33 seconds. The
 * FireWeather formulas are checked apart, without an app.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "EcoHud.h"
#include "omvira/modules/eco/heat_scout/FireWeather.h"
#include "omvira/modules/eco/heat_scout/HeatScoutGame.h"
#include "omvira/modules/eco/heat_scout/TowerSite.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

constexpr std::string_view Spotted = "Tower: smoke spotted, crew on the way.";
// The same colour as "#00FF00" in the Tree template, which a crown must regain exactly after a
// restart.
constexpr Color Green{0.0f, 1.0f, 0.0f};

/// Trees "T0", "T1", … at those places on the ground, and the sites "S0" to "S3" in a row 1 m in front of the origin.
std::string ForestAt(const std::vector<Vector2>& places) {
    std::string children;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The second coordinate of a place becomes z, as the trees stand on the ground. The comma
        // at the end is valid because the sites follow, even in a forest without trees.
        children += fmt::format(R"({{ "name": "T{}", "template": "Tree", "position": [{}, 0, {}] }},)", i, places[i].x,
                                places[i].y);
    }
    return R"({
      "camera": { "pitch": 80, "distance": 5 },
      "templates": {
        "Tree": { "primitive": "cube", "scale": 0.3, "color": "#00FF00", "children": [ { "name": "Fire" } ],
                  "components": { "ForestTree": { "crown": ".", "fire": "Fire" } } },
        "Site": { "primitive": "cube", "scale": 0.3, "components": { "TowerSite": { "radius": 1 } } } },
      "objects": [ { "components": { "ModulePlacement": {}, "HeatScoutGame": {} }, "children": [)" +
           children + R"(
        { "name": "S0", "template": "Site", "position": [0, 0, -1] },
        { "name": "S1", "template": "Site", "position": [-1, 0, -1] },
        { "name": "S2", "template": "Site", "position": [-2, 0, -1] },
        { "name": "S3", "template": "Site", "position": [-3, 0, -1] } ] } ] })";
}

/// A row from the origin along x. Of trees that stand 1 m apart, the tower of "S0" sees the first alone, at the very
/// edge of its view.
std::string Forest(int trees, float spacing = 1.0f) {
    std::vector<Vector2> places;
    // S0 stands at (0, -1) with a radius of 1: T0 is exactly 1 m away and in view, T1 is 1.41 m
    // away and not. Trees 1 m apart are also too far from each other for fire to spread, so each
    // burns by itself.
    for (int i = 0; i < trees; ++i) places.emplace_back(spacing * static_cast<float>(i), 0.0f);
    return ForestAt(places);
}

ForestTree& Tree(const TestApp& app, int index) {
    return *app.Object(fmt::format("T{}", index)).GetComponent<ForestTree>();
}

Color CrownOf(const ForestTree& tree) {
    // Reads the tint set on this one renderer, not the material. It needs a tree that already has
    // such an override.
    return std::get<Color>(*tree.Object().GetComponent<Renderer>()->overrides.Find(Property::BaseColor));
}

TEST(FireWeather, NothingIgnitesUpTo30DegreesAndTheHeatStopsAt44) {
    const struct {
        float elapsed, celsius, ignition;
    } cases[]{{0, 26, 0}, {33.3f, 29.996f, 0}, {75, 35, 0.002857f}, {150, 44, 0.008f}, {400, 44, 0.008f}};
    for (const auto& [elapsed, celsius, ignition] : cases) {
        EXPECT_NEAR(FireWeather::Temperature(elapsed), celsius, 1e-3f) << elapsed;
        EXPECT_NEAR(FireWeather::IgnitionPerSecond(celsius), ignition, 1e-6f) << elapsed;
    }
}

TEST(HeatScout, ACrewPutsOutWhatItsTowerSeesOnceItHasBurnedLongEnough) {
    // T0 is in view of the tower and T1 is not. The rows close in on two limits: the crew needs a
    // fire that has burned for more than 2 and at most 2.7 s, and a tree is burnt between 9.5 and
    // 10.1 s. A fire that is already old enough is out almost as soon as the tower stands, and a
    // burnt tree is not announced.
    const struct {
        int tree;
        float beforeTower, afterTower;
        TreeState state;
        int announcements;
    } cases[]{
        {0, 0.0f, 2.0f, TreeState::Burning, 1}, {0, 0.0f, 2.7f, TreeState::Healthy, 1},
        {0, 6.0f, 0.1f, TreeState::Healthy, 1}, {0, 10.1f, 0.1f, TreeState::Burnt, 0},
        {1, 0.0f, 9.5f, TreeState::Burning, 0}, {1, 0.0f, 10.1f, TreeState::Burnt, 0},
    };
    for (const auto& [index, beforeTower, afterTower, state, announcements] : cases) {
        SCOPED_TRACE(fmt::format("tree {}, {} s and {} s", index, beforeTower, afterTower));
        TestApp app(Forest(3));
        ForestTree& tree = Tree(app, index);
        tree.Ignite();
        app.RunSeconds(beforeTower);
        app.Object("S0").GetComponent<TowerSite>()->Build();
        app.RunSeconds(afterTower);

        EXPECT_EQ(tree.State(), state);
        EXPECT_EQ(tree.Object().FindChild("Fire")->ActiveSelf(), state == TreeState::Burning);
        // The tower sees the fire in many frames but reports it once.
        EXPECT_EQ(app.Log().Count(Spotted), announcements);
    }
}

TEST(HeatScout, ThreeTowersCanBeBuiltEachOnASiteOfItsOwn) {
    TestApp app(Forest(1));
    // A filled triangle is a tower still to be built. The second tap on S0 must not use one up,
    // and by the tap on S3 none is left.
    app.Play(R"(tap "S0"
                tap "S0"
                expect "Towers  ▲▲△   Fires  0"
                tap "S1"
                tap "S2"
                tap "S3"
                expect "Towers  △△△")");
    EXPECT_EQ(app.Log().Count("Watchtower"), 3);
    EXPECT_FALSE(app.Object("S3").GetComponent<TowerSite>()->Built());
}

TEST(HeatScout, ThePlaneFliesOnlyToFiresAndMustRefill) {
    TestApp app(Forest(4));
    Tree(app, 0).Ignite();
    Tree(app, 1).Ignite();
    // Hands the tree its whole burning time in one step, so T2 is burnt without any wait.
    Tree(app, 2).Burn(FireWeather::BurnOutAfter);
    // Taps on a burnt and on a healthy tree leave the plane ready. T0 uses the load, so T1 burns
    // on until the plane is back.
    app.Play(R"(tap "T2"
                tap "T3"
                expect "Water plane ready: tap a fire"
                tap "T0"
                tap "T1"
                expect "The plane is refilling."
                expect "Water plane back in 1."
                expect "Fires  1"
                wait 2
                tap "T1"
                expect "Fires  0")");
    // T0 is saved but not as green as before: 0.728 instead of 1, until the restart below.
    EXPECT_NEAR(CrownOf(Tree(app, 0)).g, 0.728f, 1e-3f);

    app.Play(R"(press "Restart"
                expect "Water plane ready")");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CrownOf(Tree(app, i)), Green) << i;
}

TEST(HeatScout, AFireSpreadsAfterFourSecondsToNearTreesAndTheSameWayInEveryRound) {
    TestApp app(Forest(12, 0.2f));
    // With 0.2 m between trees, T0 has the four up to 0.8 m away as neighbours, and the one at 1 m
    // is out of reach.
    EXPECT_EQ(Tree(app, 0).Neighbours().size(), 4u);
    // Plays one round and returns how long each tree burned, as a fingerprint of where and when
    // the fire spread.
    const auto burn = [&] {
        app.Find<HeatScoutGame>().Restart();
        Tree(app, 5).Ignite();
        app.RunSeconds(3.9f);
        EXPECT_TRUE(app.Shows("Fires  1"));
        app.RunSeconds(3.0f);
        EXPECT_FALSE(app.Shows("Fires  1"));
        std::vector<float> burned;
        for (int i = 0; i < 12; ++i) burned.push_back(Tree(app, i).BurningFor());
        return burned;
    };

    const std::vector<float> first = burn();
    // T5 reaches T1 to T9 only. Trees that caught from it have burned less than 3 s by now, too
    // short to pass the fire on to T0, T10 or T11.
    EXPECT_EQ(first[0] + first[10] + first[11], 0.0f);
    // The spread is random, yet exact equality holds because each round draws the same numbers
    // again.
    EXPECT_EQ(burn(), first);
}

TEST(HeatScout, ABurningTreeSetsAboutThreeInTenOfItsNeighboursAlightEachSecond) {
    // Clumps 3 m apart, each a tree "T(5k)" with four neighbours round it that are not neighbours of each other.
    constexpr int Clumps = 10;
    std::vector<Vector2> places;
    for (int k = 0; k < Clumps; ++k) {
        // At z = 4 the clumps are far from the sites. Neighbours in a clump are at least 1.27 m
        // apart and those of two clumps at least 1.2 m, so each can catch fire only from its own
        // middle.
        const Vector2 middle(3.0f * static_cast<float>(k), 4.0f);
        for (const Vector2& offset :
             {Vector2(0.0f), Vector2(0.9f, 0.0f), Vector2(-0.9f, 0.0f), Vector2(0.0f, 0.9f), Vector2(0.0f, -0.9f)})
            places.push_back(middle + offset);
    }
    TestApp app(ForestAt(places));
    for (int k = 0; k < Clumps; ++k) Tree(app, 5 * k).Ignite();
    const auto burningNeighbours = [&] {
        int count = 0;
        // Every fifth tree is the middle of a clump and was lit by the test, so it is left out.
        for (int i = 0; i < 5 * Clumps; ++i) count += i % 5 != 0 && Tree(app, i).State() == TreeState::Burning;
        return count;
    };

    app.RunSeconds(3.9f);
    EXPECT_EQ(burningNeighbours(), 0) << "a tree spreads once it has burned 4 s";

    // Until the middle ones burn out, each spread takes each neighbour that still stands at odds of 3 in 10.
    std::vector<float> spreadTimes;
    int healthy = 4 * Clumps;
    int chances = 0;
    // Seven seconds from 3.9 s on go past the end of the middle trees at about 10 s. The first
    // neighbours caught after 4 s and burn until about 14 s, so the count cannot fall within the
    // loop.
    for (int frame = 0; frame < 7 * 30; ++frame) {
        app.RunFrames(1);
        // Those burning now less those counted before are the new ones.
        const int caught = burningNeighbours() - (4 * Clumps - healthy);
        if (caught == 0) continue;
        spreadTimes.push_back(static_cast<float>(frame) / 30.0f);
        // Counts the trees that stood before this spread, so it must come before the subtraction.
        // If 12 of 40 catch and then 8 of 28, the share is 20 / 68 = 0.29.
        chances += healthy;
        healthy -= caught;
    }
    EXPECT_NEAR(static_cast<float>(4 * Clumps - healthy) / static_cast<float>(chances), FireWeather::SpreadChance,
                0.1f);
    EXPECT_GE(spreadTimes.size(), 5u);
    for (std::size_t i = 1; i < spreadTimes.size(); ++i) {
        // The limit is a little below 1 s because times are whole frames, and 29 frames are 0.967
        // s.
        EXPECT_GE(spreadTimes[i] - spreadTimes[i - 1], 0.95f) << "fire spreads at most once a second";
    }
}

TEST(HeatScout, HalfOfTheForestIsEnoughAndLessIsNot) {
    TestApp app(Forest(10));
    const HeatScoutGame& game = app.Find<HeatScoutGame>();
    for (int i = 0; i < 5; ++i) Tree(app, i).Ignite();
    app.RunSeconds(5.0f);
    // The sixth tree is lit 5 s later. At 14.5 s the first five are burnt and this one has burned
    // for 9.5 s, so exactly half still stands. One second later it is gone too, and the round is
    // lost at 40%.
    Tree(app, 5).Ignite();
    app.RunSeconds(9.5f);
    EXPECT_TRUE(app.Shows("50%"));
    EXPECT_EQ(game.State(), RoundState::Playing);

    app.RunSeconds(1.0f);
    EXPECT_TRUE(app.Shows("40%"));
    EXPECT_EQ(game.State(), RoundState::Lost);
    EXPECT_FALSE(app.Shows("Water plane")) << "no fire is left to tap";
}

TEST(HeatScout, WithoutTreesNothingIsLost) {
    TestApp app(Forest(0));
    // With no trees the share must come out as 100%, not as a division by zero, and the round runs
    // to its end.
    app.Play(R"(wait 150.5
                expect "44°"
                expect "The heatwave is over. 100% of the forest made it."
                expect-not "Water plane")");
}

TEST(HeatScout, TheShippedForestShowsItsFiresAlsoAfterAReenable) {
    TestApp app("heat-scout");
    app.Object("Tree 15").GetComponent<ForestTree>()->Ignite();
    app.Object("Tree 10").GetComponent<ForestTree>()->Ignite();
    // The plane puts out one of the two fires. The other must still be counted, and it alone
    // brings the smoke to the density checked below.
    app.Play(R"(tap "Tree 15"
                tap "South-East Site"
                expect "Towers  ▲▲△   Fires  1")");
    EXPECT_FLOAT_EQ(Scene::Current().Environment().fog.density, 0.03f);
    EcoHud::ExpectTidy(app);
    EcoHud::ExpectSameAfterReenable(app);
}

}  // namespace
}  // namespace omvira
