/*
 * Plays whole rounds of the plastic-bagging dive in small scenes that Reef() writes as JSON, then
 * reads the result from ClearSeaGame, the HUD texts, the fog and the fish. Taps go through
 * TestApp::Play by object name, and time passes in the frames that a test runs, so a test sets the
 * stage first and runs frames after. Dive::Bubbles is the one part checked as a plain function,
 * without an app.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "EcoHud.h"
#include "engine/render/Camera.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/modules/eco/clear_sea/ClearSeaGame.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

/// Pieces "0", "1"… of 125 g in a row, a fish that stays in its place, and one that comes back at half.
std::string Reef(int pieces) {
    std::string children;
    for (int i = 0; i < pieces; ++i) {
        // Each piece ends in a comma, which stays valid JSON because the fish follow, also with no
        // piece at all. Piece 0 lies at x = -1 and piece 13 at 0.95.
        children += fmt::format(R"({{ "name": "{}", "template": "Piece", "position": [{}, 0, 0] }},)", i, 0.15 * i - 1);
    }
    return R"({ "templates": {
          "Piece": { "primitive": "cube", "scale": 0.1, "components": { "Debris": { "grams": 125, "drift": 0.01 } } } },
        "objects": [ { "name": "Reef", "components": { "ModulePlacement": {}, "ClearSeaGame": {} }, "children": [ )" +
           children + R"(
          { "name": "Fish", "primitive": "cube", "scale": 0.1,
            "components": { "SeaFish": { "centre": [0, 0.4, 0], "radius": 0, "speed": 0 } } },
          { "name": "Shy Fish", "components": { "SeaFish": { "returnsAt": 0.5, "radius": 1, "speed": -1 } } },
          { "name": "Vent", "position": [0, 0, 5], "components": { "AirVent": {} } } ] } ] })";
}

void BagPieces(TestApp& app, int count) {
    for (int i = 0; i < count; ++i) app.Play(fmt::format("tap \"{}\"", i));
}

void ChaseFish(TestApp& app, int times) {
    for (int i = 0; i < times; ++i) app.Play("tap \"Fish\"");
}

/// On the floor, far below the camera.
void PutVent(TestApp& app, float metresFromDiver) {
    const Vector3 diver = app.Manager().ActiveCamera()->Object().Position();
    // The vent takes the diver's x and z but a height of -3, so a reach of about 0.9 m can only be
    // met if height does not count.
    app.Object("Vent").SetPosition(WithY(diver, -3.0f) + Axis::Right * metresFromDiver);
}

TEST(ClearSea, TheBagIsFullAtTwelvePiecesOrAllThatThereAre) {
    using enum RoundState;
    // The goal is the smaller of 12 and the pieces there are. Five pieces make 5 x 125 = 625 g,
    // shown as 0.63 kg. The 13th tap comes after the win at 12 and must add nothing, and an empty
    // sea stays in play instead of being won at once.
    const struct {
        int pieces;
        int taps;
        RoundState state;
        std::vector<std::string> shown;
    } cases[]{
        {5, 2, Playing, {"2 / 5", "250 g of plastic out", "Plastic bottle bagged."}},
        {5, 5, Won, {"5 / 5", "Bag full: 5 pieces, 0.63 kg of plastic out of the sea."}},
        {14, 8, Playing, {"8 / 12", "1.00 kg of plastic out"}},
        {14, 13, Won, {"12 / 12", "Bag full: 12 pieces, 1.50 kg of plastic out of the sea."}},
        {0, 0, Playing, {"0 / 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown[0]);
        TestApp app(Reef(c.pieces));
        BagPieces(app, c.taps);
        EXPECT_EQ(app.Find<ClearSeaGame>().State(), c.state);
        for (const std::string& text : c.shown) EXPECT_TRUE(app.Shows(text)) << text;
    }
}

TEST(ClearSea, AirRefillsOnlyWithinReachOfAVent) {
    // The two distances lie on either side of a reach of 0.9 m. The twelve chases in the last row
    // also make room in the tank, so that the gain of 14 is not cut off at 100.
    const struct {
        float ventDistance;
        int chases;
        float gainPerSecond;
        const char* label;
    } cases[]{
        {0.91f, 0, -1.15f, "AIR"},
        {0.91f, 10, -1.15f, "AIR LOW, FIND A VENT"},
        {0.89f, 12, 14.0f, "BREATHING"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestApp app(Reef(1));
        const auto& game = app.Find<ClearSeaGame>();
        ChaseFish(app, c.chases);
        const float before = game.Oxygen();
        PutVent(app, c.ventDistance);
        // Thirty frames are one second, so the difference in oxygen is the rate itself.
        app.RunFrames(30);
        EXPECT_NEAR(game.Oxygen() - before, c.gainPerSecond, 1e-3f);
        EXPECT_EQ(std::ranges::count(app.Texts(), c.label), 1);
        EcoHud::ExpectSameAfterReenable(app);
    }
}

TEST(ClearSea, AVentFillsTheTankAndNoMore) {
    TestApp app(Reef(1));
    PutVent(app, 0.0f);
    app.RunFrames(5);
    // Compared without a tolerance: the tank is capped at exactly 100, however much the vent would
    // add.
    EXPECT_EQ(app.Find<ClearSeaGame>().Oxygen(), 100.0f);
    EXPECT_TRUE(app.Shows("BREATHING"));
}

TEST(ClearSea, ChasingFishTakesTheLastAir) {
    TestApp app(Reef(1));
    const auto& game = app.Find<ClearSeaGame>();
    // Twelve chases leave some air and the thirteenth takes the rest, so the pair pins down the
    // price of a chase.
    ChaseFish(app, 12);
    EXPECT_EQ(game.State(), RoundState::Playing);
    ChaseFish(app, 1);
    EXPECT_EQ(game.Oxygen(), 0.0f);
    EXPECT_EQ(game.State(), RoundState::Lost);
}

TEST(ClearSea, TheBubbleCountRoundsUp) {
    // With ten bubbles for a tank of 100, 10.5 is 1.05 bubbles and shows 2. Values below 0 and
    // above 100 are held to 0 and 10.
    const std::pair<float, int> cases[]{{-5, 0}, {0, 0}, {1, 1}, {10, 1}, {10.5f, 2}, {100, 10}, {150, 10}};
    for (const auto& [oxygen, bubbles] : cases) EXPECT_EQ(Dive::Bubbles(oxygen, 10), bubbles) << oxygen;
}

TEST(ClearSea, TheWaterClearsAndFishComeBackUntilRestart) {
    TestApp app(Reef(4));
    const SceneObject& shyFish = *app.Object("Reef").FindChild("Shy Fish");
    // A reference to the live fog, so the checks below see each change without fetching it again.
    const Fog& fog = Scene::Current().Environment().fog;
    app.Play(R"(tap "0")");
    EXPECT_FALSE(shyFish.ActiveSelf());
    // The second of four pieces reaches the 0.5 at which the shy fish returns; the first, at 0.25,
    // did not.
    app.Play(R"(tap "1")");
    EXPECT_TRUE(shyFish.ActiveSelf());
    EXPECT_NEAR(fog.density, 0.1775f, 1e-5f);

    const Vector3 before = shyFish.Position();
    app.RunFrames(1);
    // Its speed is negative, so it circles the other way round and must still face where it moves.
    // Height is left out of the comparison.
    EXPECT_LT(Angle(XZ(shyFish.Forward()), XZ(shyFish.Position() - before)), 10.0f) << "it swims head first";

    app.Play(R"(press "Restart")");
    EXPECT_FALSE(shyFish.ActiveSelf());
    EXPECT_EQ(fog.density, 0.32f);
    // The tolerance covers the piece's drift of 0.01 round its place.
    EXPECT_NEAR(app.Object("0").Position().x, -1.0f, 0.011f);
}

}  // namespace
}  // namespace omvira
