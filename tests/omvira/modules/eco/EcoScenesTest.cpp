/*
 * Runs the scene of each eco game through the shared HUD checks, on a desktop and in the AR
 * classroom, in landscape and portrait. Each entry of Games gives a scene, a few moves and the
 * state in which the game ends up when nobody plays. The tests take these entries as parameters
 * and touch the games only through EcoGameBase, so a new game needs a new entry and no new test.
 */
#include <gtest/gtest.h>

#include "EcoHud.h"
#include "omvira/modules/eco/EcoGameBase.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

struct ShippedGame {
    std::string scene;
    /// Tour lines that move the round on from the opening view, at either screen size.
    std::vector<std::string> moves;
    // Most rounds are lost when nobody acts. A game whose round stays open sets Playing instead,
    // as "clean-air" does.
    RoundState leftAlone = RoundState::Lost;
};

const ShippedGame Games[]{
    {"clean-air",
     {R"(press "Bus stop  €30k")", R"(tap "Far Left Plot")", R"(tap "Square")", R"(expect "That goes along a road.")"},
     RoundState::Playing},
    {"clear-sea", {R"(tap "Toothbrush")", R"(expect "1 / 12")"}},
    {"heat-scout", {R"(tap "South-East Site")", R"(expect "Towers  ▲▲△")"}},
    {"light-hunter",
     {R"(tap "Science Lab")", R"(expect "someone here")", R"(tap "Library")", R"(expect "Library  off")",
      R"(tap "Gym")", R"(tap "Classroom")", R"(tap "Music Room")", R"(tap "Art Room")",
      R"(expect "Every empty room is dark.")"}},
    {"quiet-city", {"key W 0.7", R"(tap "Generator")", R"(expect "Dealt with 1 of 4")"}},
    {"water-watch", {R"(press "Flood  60 L")", R"(tap "Cabbage Field")", R"(expect "Too wet!")"}},
};

constexpr Vector2Int Landscape{1280, 720};
constexpr Vector2Int Portrait{720, 1280};

// GoogleTest finds this overload through the type's namespace and names the scene in its messages,
// instead of dumping the bytes of the struct.
void PrintTo(const ShippedGame& game, std::ostream* stream) {
    *stream << game.scene;
}

void ExpectSoundHud(TestApp& app) {
    // Tidiness comes first, on the HUD as the moves left it. The second check switches the game
    // off and on, so the next call also sees a HUD that was rebuilt.
    EcoHud::ExpectTidy(app);
    EcoHud::ExpectSameAfterReenable(app);
}

class EcoScenes : public testing::TestWithParam<ShippedGame> {};

TEST_P(EcoScenes, ThePanelsFitAndComeBackOnADesktop) {
    for (const Vector2Int& size : {Landscape, Portrait}) {
        SCOPED_TRACE(size.x);
        TestApp app(GetParam().scene, {.size = size});
        app.RunFrames(2);
        ExpectSoundHud(app);
        for (const std::string& move : GetParam().moves) {
            SCOPED_TRACE(move);
            // Each move is played and checked by itself, so the trace names the one after which a
            // panel no longer fits.
            app.Play(move);
            ExpectSoundHud(app);
        }
    }
}

TEST_P(EcoScenes, ThePanelsFitAndComeBackInTheClassroom) {
    for (const Vector2Int& size : {Landscape, Portrait}) {
        SCOPED_TRACE(size.x);
        TestApp app(GetParam().scene, {.ar = "classroom", .size = size});
        // Five frames are too few for the placement in the classroom, so the HUD is also checked
        // while the game still waits.
        app.RunFrames(5);
        ASSERT_EQ(app.Find<EcoGameBase>().State(), RoundState::Waiting);
        ExpectSoundHud(app);
        app.RunSeconds(1.5f);
        ASSERT_EQ(app.Find<EcoGameBase>().State(), RoundState::Playing);
        ExpectSoundHud(app);
    }
}

TEST_P(EcoScenes, LeftAloneItIsLostOrWaitsInEitherMode) {
    // Just beyond the longest round, so that the loop also ends for a game that stays in play.
    constexpr float LongestRoundSeconds = 151.0f;
    // Coarse frames keep this quick: 151 s take about 450 of them, against 4530 at 30 a second.
    constexpr float LongestFrameSeconds = 1.0f / 3.0f;

    for (const std::string ar : {"", "classroom"}) {
        SCOPED_TRACE(ar);
        TestApp app(GetParam().scene, {.ar = ar, .size = Portrait});
        const auto& game = app.Find<EcoGameBase>();
        // Gives the classroom time to place the game. The loop would end at once in a round that
        // has not begun.
        app.RunSeconds(1.5f);
        while (game.State() == RoundState::Playing && game.Elapsed() < LongestRoundSeconds) {
            Scene::Current().RunFrame(LongestFrameSeconds);
        }
        EXPECT_EQ(game.State(), GetParam().leftAlone);
        ExpectSoundHud(app);

        app.Play(R"(press "Restart")");
        // A restart must lead back into play from a lost round and from one that is still open.
        EXPECT_EQ(game.State(), RoundState::Playing);
        EcoHud::ExpectTidy(app);
    }
}

// Three tests for six games make 18 runs.
INSTANTIATE_TEST_SUITE_P(Shipped, EcoScenes, testing::ValuesIn(Games));

}  // namespace
}  // namespace omvira
