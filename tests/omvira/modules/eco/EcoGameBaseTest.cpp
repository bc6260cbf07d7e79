/*
 * Checks what EcoGameBase does for every game built on it: passing on taps, waiting for the
 * placement, ending a round, and pausing with the HUD and fog given back. NotingGame stands in for
 * a real game and records the calls that it gets. SceneWith() builds the boxes and takes the
 * components of the "Game" object as text, so a test chooses the placement, or none. AddGame()
 * then attaches the game to the running scene and lets it start before anything is checked.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/ui/UIDocument.h"
#include "omvira/modules/ModulePlacement.h"
#include "omvira/modules/eco/EcoGameBase.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

/// Takes taps on everything but what is named "Refused", and notes what the base asks of it.
struct NotingGame final : EcoGameBase {
    using EcoGameBase::Finish;

    // Adds nothing, so what the HUD shows in these tests comes from the base and the app.
    void BuildInterface(const UIElementPtr&) override {}
    // Counts the rounds begun, which lets a test tell a round that went on from one that was
    // started afresh.
    void ResetRound() override { ++rounds; }
    void Tick(float) override {}
    // Black at 0.5 differs from the scene's red at 0.02 in both colour and density, so fog that is
    // not given back shows up.
    void Refresh() override { SetFog(true, Colors::Black, 0.5f); }
    // Null turns the collider down, and the tap is then expected to go on to the next box behind
    // it.
    [[nodiscard]] Component* Pick(const Collider& collider) const override {
        return collider.Object().Name() == "Refused" ? nullptr : collider.Object().GetComponent<Collider>();
    }
    void Tapped(Component& target, const Vector3&) override { taps.push_back(target.Object().Name()); }

    int rounds = 0;
    std::vector<std::string> taps;
};

using Texts = std::vector<std::string>;

/// Four boxes in a line of sight from the Desktop camera. The nearest is no part of the game.
std::string SceneWith(const std::string& components) {
    // The camera looks at the origin from 45 degrees up, and the boxes step 0.3 up and 0.3 towards
    // it. A ray through the middle of the screen therefore meets Stranger, Refused, Near and Far
    // in that order.
    return R"({ "environment": { "fog": { "color": "#FF0000", "density": 0.02 } },
        "camera": { "pivot": [0, 0, 0], "pitch": 45, "distance": 3 },
        "templates": { "Box": { "primitive": "cube", "scale": 0.2 } },
        "objects": [
          { "name": "Stranger", "template": "Box", "position": [0, 0.9, -0.9] },
          { "name": "Game", "components": { )" +
           components + R"( }, "children": [
            { "name": "Far", "template": "Box" },
            { "name": "Near", "template": "Box", "position": [0, 0.3, -0.3] },
            { "name": "Refused", "template": "Box", "position": [0, 0.6, -0.6] } ] } ] })";
}

const std::string PlacedAtStart = SceneWith(R"("ModulePlacement": {})");

NotingGame& AddGame(TestApp& app) {
    auto& game = app.Object("Game").AddComponent<NotingGame>();
    // The component joins a scene that already runs, so it gets two frames to start before a test
    // looks at it.
    app.RunFrames(2);
    return game;
}

TEST(EcoGameBase, ATapGoesToTheNearestOfItsOwnPropsThatTheGameAccepts) {
    TestApp app(PlacedAtStart);
    NotingGame& game = AddGame(app);

    // The ray meets Stranger, which is no child of the game, and Refused, which Pick turns down,
    // before it reaches Near. Far lies behind and gets nothing.
    app.Play("tap 0.5 0.5");
    EXPECT_TRUE(game.WantsTap());
    // No box lies this far to the left, so the list of taps stays as it was.
    app.Play("tap 0.1 0.5");
    EXPECT_FALSE(game.WantsTap());
    EXPECT_EQ(game.taps, Texts{"Near"});
}

TEST(EcoGameBase, TheRoundWaitsForThePlacementAndALaterOneLeavesItAlone) {
    TestApp app(SceneWith(R"("ModulePlacement": { "placementMode": "TapToPlace", "faceUser": false })"));
    NotingGame& game = AddGame(app);
    EXPECT_EQ(game.State(), RoundState::Waiting);
    EXPECT_EQ(game.rounds, 0);

    // This tap sets the game down and begins the round. It must not count as a tap on a prop as
    // well.
    app.Play(R"(tap 0.5 0.5
                wait 1)");
    EXPECT_EQ(game.State(), RoundState::Playing);

    // Moving the game takes the next tap for the placement again. The round count of 1 and the
    // time above 1 s show that the round went on through the move.
    app.Play(R"(press "Move Game"
                tap 0.5 0.5)");
    EXPECT_FALSE(app.Find<ModulePlacement>().IsAwaitingTap());
    EXPECT_EQ(game.taps, Texts{});
    EXPECT_EQ(game.rounds, 1);
    EXPECT_GT(game.Elapsed(), 1.0f);
}

TEST(EcoGameBase, ARestartBeforeThePlacementRunsNoClock) {
    TestApp app(SceneWith(R"("ModulePlacement": { "placementMode": "TapToPlace" })"));
    NotingGame& game = AddGame(app);
    app.Play(R"(press "Restart"
                wait 0.5)");
    EXPECT_EQ(game.State(), RoundState::Playing);
    // The restart puts the round in play, but its clock stands at zero for as long as the game has
    // no place.
    EXPECT_EQ(game.Elapsed(), 0.0f);
}

TEST(EcoGameBase, AnEndedRoundStandsStillUntilRestart) {
    TestApp app(PlacedAtStart);
    NotingGame& game = AddGame(app);
    game.Finish(true, "Well done.");
    // The first result stands: a second Finish changes neither the state nor the text.
    game.Finish(false, "Too late.");
    const float elapsed = game.Elapsed();
    // Calls the game directly at the middle of a 1280 by 720 screen, where Near would take the tap
    // in a running round.
    game.OnTap({640.0f, 360.0f});
    app.RunFrames(3);

    EXPECT_EQ(game.State(), RoundState::Won);
    EXPECT_TRUE(app.Shows("Well done."));
    EXPECT_EQ(game.Elapsed(), elapsed);
    EXPECT_EQ(game.taps, Texts{});

    game.Restart();
    EXPECT_EQ(game.Elapsed(), 0.0f);
    app.Play("tap 0.5 0.5");
    EXPECT_EQ(game.taps, Texts{"Near"});
}

TEST(EcoGameBase, DisablingPausesTheRoundAndGivesBackTheHudAndTheFog) {
    for (const bool isAR : {false, true}) {
        TestApp app(PlacedAtStart, {.ar = isAR ? "classroom" : ""});
        app.RunSeconds(1.5f);
        const Fog& fog = Scene::Current().Environment().fog;
        // A copy, while `fog` above stays a view of the live value. The HUD texts are also noted
        // before the game exists, as the state to return to.
        const Fog sceneFog = fog;
        const Texts texts = app.Texts();

        NotingGame& game = AddGame(app);
        EXPECT_EQ(fog.density, 0.5f);
        EXPECT_FALSE(app.Hud().FindVisible("actions"));
        // While the game runs, the HUD's "actions" are hidden in both modes, but the "status"
        // stays in AR.
        EXPECT_EQ(app.Hud().FindVisible("status") != nullptr, isAR);

        game.SetEnabled(false);
        const float elapsed = game.Elapsed();
        app.RunFrames(3);
        EXPECT_EQ(fog, sceneFog);
        EXPECT_EQ(app.Texts(), texts);

        game.SetEnabled(true);
        EXPECT_EQ(game.Elapsed(), elapsed);
        // Enabling resumes the paused round; a second ResetRound would have made this 2.
        EXPECT_EQ(game.rounds, 1);
    }
}

TEST(EcoGameBase, WithoutAPlacementItLogsOneErrorAndStaysInert) {
    TestApp app(SceneWith(""));
    NotingGame& game = AddGame(app);
    // Switching the game off and on must not log the error a second time, nor build a layer after
    // all.
    game.SetEnabled(false);
    game.SetEnabled(true);
    app.Play("tap 0.5 0.5");

    EXPECT_EQ(app.Log().Count("needs a ModulePlacement"), 1);
    EXPECT_EQ(game.State(), RoundState::Waiting);
    EXPECT_FALSE(game.Layer());
    EXPECT_FALSE(app.Shows("Restart"));
}

}  // namespace
}  // namespace omvira
