/*
 * Plays short stories and checks how their steps advance, what speech leaves behind, and how
 * characters walk. StoryRunner is ticked by hand with made-up times, taps and distances, without
 * an app. The other stage tests start a TestApp, either on JSON from StoryOf or on the "story"
 * scene, and drive it with scripts of waits, button presses and expectations. Those scripts depend
 * on timing: each wait must be long enough for the step before it to finish.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Machine.h"
#include "engine/animation/Animator.h"
#include "omvira/content/InfoLabel.h"
#include "omvira/modules/story/StoryCharacter.h"
#include "omvira/modules/story/StoryStage.h"
#include "support/ClassroomScan.h"
#include "support/Media.h"
#include "support/Near.h"
#include "support/TestApp.h"
#include "support/WorldPixels.h"

namespace omvira {
namespace {

/// Ann stands at `from`, and there is a point named Goal at `to`.
std::string StoryOf(std::string_view stageFields, std::string_view from = "0, 0, 1", std::string_view to = "1, 0, 1") {
    // Doubled braces come out as single ones in the JSON. The three placeholders take the stage's
    // fields, Ann's position and Goal's position, in that order. Braces inside the arguments need
    // no doubling, as fmt does not parse them.
    return fmt::format(R"({{ "objects": [ {{
        "name": "Stage", "components": {{ "ModulePlacement": {{}}, "StoryStage": {{ {} }} }},
        "children": [
            {{ "name": "Ann", "position": [{}],
               "components": {{ "StoryCharacter": {{ "displayName": "Ann" }}, "Animator": {{}} }} }},
            {{ "name": "Goal", "position": [{}], "components": {{ "StoryPoint": {{}} }} }} ] }} ] }})",
                       stageFields, from, to);
}

// The line waits for a tap, so it is still showing however long a test waits after the walk.
constexpr std::string_view WalkThenSay = R"("steps": [ { "character": "Ann", "action": "WalkTo", "point": "Goal" },
                                                       { "character": "Ann", "text": "Here!", "advance": "Tap" } ])";

// Counts InfoLabels of whatever origin, so it suits scenes such as StoryOf's, where speech is the
// one source of them.
std::size_t BubbleCount() {
    return Scene::Current().FindAll<InfoLabel>().size();
}

TEST(StoryTiming, CountsCharactersAndNotBytes) {
    // Ten characters, but sixteen bytes in UTF-8.
    EXPECT_FLOAT_EQ(StoryTiming::ReadingSeconds("Grüße, 世界!"), 2.0f);
    EXPECT_FLOAT_EQ(StoryTiming::ReadingSeconds(std::string(200, 'a')), 8.0f);
}

TEST(StoryRunner, AStepEndsByItsAdvanceOnceItsActionIsDone) {
    const auto wait = [](StoryAdvance advance) {
        return StoryStep{.action = StoryAction::Wait, .seconds = 1.0f, .advance = advance};
    };
    StoryRunner runner({StoryStep{}, wait(StoryAdvance::Tap), wait(StoryAdvance::UserNear), wait(StoryAdvance::Auto)});
    runner.Start();
    // The empty step is left out but keeps its index, so playing starts at index 1.
    EXPECT_THAT(runner.Skipped(), testing::ElementsAre(0));

    const struct {
        float seconds;
        bool isDone, isTapped;
        float distance;
        int index;
        StoryPhase phase;
    } ticks[] = {
        {0.5f, true, true, 9.0f, 1, StoryPhase::Acting},  // only a line can be cut short
        {0.5f, false, false, 9.0f, 1, StoryPhase::Acting}, {0.0f, true, false, 9.0f, 1, StoryPhase::WaitingForTap},
        {9.0f, true, true, 0.0f, 2, StoryPhase::Acting},   {1.0f, true, true, 1.6f, 2, StoryPhase::WaitingForUser},
        {0.0f, true, false, 1.5f, 3, StoryPhase::Acting},  {1.0f, true, false, 9.0f, 4, StoryPhase::Finished},
    };
    // Step 1 needs both its full second and isDone: after two ticks of 0.5 it still acts, and a
    // tick of 0 with isDone moves it on to waiting. The tap then starts step 2, and the 9 seconds
    // of that tick are not charged to it. In step 2 a tap does not help: 1.6 is too far and 1.5 is
    // near enough. Step 3 ends by itself, which leaves the index at 4, one past the last step.
    for (const auto& tick : ticks) {
        runner.Tick(tick.seconds, tick.isDone, tick.isTapped, tick.distance);
        EXPECT_EQ(runner.Index(), tick.index);
        EXPECT_EQ(runner.Phase(), tick.phase) << "at step " << tick.index;
    }
}

TEST(StoryStage, LoopsOnlyWhenAStepCanBePlayed) {
    {
        // With its one step left out, a looping story has nothing to repeat and must end. The log
        // counts steps from 1, whereas Skipped() gives indices from 0.
        TestApp app(StoryOf(R"("loop": true, "steps": [ { "text": "Nobody says this." } ])"));
        app.Play(R"(expect "The end."
                    expect-log "Story step 1 of 'Stage' misses its character, point or target and is left out.")");
    }
    TestApp app(StoryOf(R"("loop": true, "steps": [ { "character": "Ann", "text": "Again", "seconds": 0.2 } ])"));
    app.Play(R"(wait 1
                expect "Ann: Again"
                expect-not "The end.")");
    // The line lasts 0.2 seconds and has had time to repeat, so a single bubble shows that earlier
    // ones were removed.
    EXPECT_EQ(BubbleCount(), 1U);
}

TEST(StoryStage, BeginningAgainEndsTheLineAndTheTalking) {
    for (const char* button : {"Restart", "Stage: Move Here"}) {
        SCOPED_TRACE(button);
        // The opening Wait keeps Ann silent for a second after a new beginning. Without it "Hello"
        // could return at once, and the checks after the button press would fail.
        TestApp app(StoryOf(R"("steps": [ { "action": "Wait", "seconds": 1 },
                                          { "character": "Ann", "text": "Hello", "advance": "Tap" } ])"),
                    {.ar = "classroom"});
        app.Play(R"(wait 5
                    expect "Ann: Hello")");
        const Animator& animator = app.Find<Animator>();
        ASSERT_TRUE(animator.GetBool("Talk"));

        app.Play(fmt::format("press \"{}\"\nexpect-not \"Ann: Hello\"", button));
        EXPECT_FALSE(animator.GetBool("Talk"));
        EXPECT_EQ(BubbleCount(), 0U);
    }
}

TEST(StoryStage, ACharacterArrivesWithOrWithoutAWalkableAreaAndNeverHangs) {
    // The first goal is reached without a walkable area and the second lies within one. The third,
    // at x = 9, lies far outside an area of size 4, so Ann stops near x = 1.7 and must still go on
    // to speak.
    const struct {
        std::string_view fields;
        std::string_view goal;
        Vector3 end;
    } cases[] = {
        {R"("buildNavMesh": false)", "1, 0, 2", {1.0f, 0.0f, 2.0f}},
        {R"("areaSize": 10)", "1, 0, 2", {1.0f, 0.0f, 2.0f}},
        {R"("areaSize": 4)", "9, 0, 1", {1.7f, 0.0f, 1.0f}},
    };
    for (const auto& [fields, goal, end] : cases) {
        SCOPED_TRACE(fields);
        TestApp app(StoryOf(fmt::format("{}, {}", fields, WalkThenSay), "0, 0, 1", goal));
        app.Play(R"(wait 4
                    expect "Ann: Here!")");
        EXPECT_THAT(app.Object("Ann").Position(), IsNear(end, 0.25f));
    }
}

TEST(StoryStage, AVoiceComesFromItsSpeakerAndEndsWithTheRun) {
    TestApp app("story", {.loopbackSound = true});
    // Renders the given stretch of sound and measures it: x is the left channel and y the right.
    const auto listen = [&](double seconds) { return Loudness(app.Application().Machine().audio->Render(seconds)); };
    app.Play(R"(wait 2.5
                press "Next")");
    EXPECT_LT(listen(0.2).x, 0.001f);

    app.Play(R"(wait 4
                expect "Pip: I am Pip")");
    const Vector2 voice = listen(1.0);
    EXPECT_GT(voice.x, 0.005f);
    EXPECT_GT(voice.y, voice.x) << "he stands to the right";

    app.Play("press \"Restart\"");
    // This stretch is thrown away, so that sound still dying down after the press does not count.
    listen(0.2);
    EXPECT_LT(listen(0.2).x, 0.001f);
}

/// Moves the garden so that the classroom's large table stands between Pip and the flower bed, and lets him walk there.
/// Negative when he passes through it.
float PipsLeastDistanceFromTheTable(TestApp& app) {
    const Pose table{{1.248f, 0.0f, 1.674f}, Euler(0.0f, 20.0f, 0.0f)};
    const Vector2 halfSize{0.7f, 0.4f};

    app.Play(R"(move 0.34 1.4 0 20 25 2
                press "Garden: Move Here"
                wait 3
                press "Next")");
    // The limit of 240 frames ends the loop if Pip never arrives, and the check after it then
    // reports that.
    float least = Infinity;
    for (int frame = 0; frame < 240 && !app.Shows("Pip: I am Pip"); ++frame) {
        app.RunFrames(1);
        // Turning the offset into the table's own axes makes the table an upright box around the
        // origin.
        const Vector3 offset = glm::inverse(table.rotation) * (app.Object("Pip").Position() - table.position);
        const Vector2 outside = glm::abs(XZ(offset)) - halfSize;
        // The larger value is negative only when Pip is inside on both axes: an offset of (0.2,
        // 0.1) gives (-0.5, -0.3) and so -0.3, while (0.9, 0.1) gives (0.2, -0.3) and so 0.2. Off
        // a corner this is less than the true distance.
        least = std::min(least, std::max(outside.x, outside.y));
    }
    EXPECT_TRUE(app.Shows("Pip: I am Pip"));
    return least;
}

TEST(StoryStage, AfterAScanCharactersWalkRoundTheTable) {
    {
        TestApp unscanned("story", {.ar = "classroom"});
        // Proves that the straight way leads through the table; otherwise the check after the scan
        // would pass without any detour.
        ASSERT_LT(PipsLeastDistanceFromTheTable(unscanned), -0.1f) << "the table should stand in his way";
    }
    TestApp app("story", {.ar = "classroom"});
    app.Play(ClassroomScan::Whole);
    EXPECT_GT(PipsLeastDistanceFromTheTable(app), 0.1f);
}

TEST(StoryStage, DisabledInALineItLeavesNothingAndGoesOnAfterwards) {
    TestApp app(StoryOf(WalkThenSay));
    app.Play(R"(wait 3
                expect "Ann: Here!")");
    auto& stage = app.Find<StoryStage>();

    stage.SetEnabled(false);
    app.Play(R"(wait 0.1
                expect-not "Ann"
                expect-not "Next")");
    EXPECT_EQ(BubbleCount(), 0U);

    stage.SetEnabled(true);
    // One press leads straight to the end, so the stage went on at the interrupted line and did
    // not start with the walk again.
    app.Play(R"(wait 0.1
                press "Next"
                expect "The end.")");
}

// The garden is placed on the lowest plane, which may lie a centimetre under the floor that a scan finds later.
TEST(StoryScene, ItsLawnOutlastsAScan) {
    TestApp app("story", {.ar = "classroom", .size = {640, 360}});
    app.Play("wait 4" + ClassroomScan::Ahead + "move 0 1.4 0 0 25 1");
    const Color32 lawn = PixelOf(app.Picture(), {-1.0f, 0.0f, 1.9f});
    // The channels are promoted to int, so a pixel with more red than green gives a negative
    // number and fails.
    EXPECT_GT(lawn.g - lawn.r, 30);
}

TEST(StoryScene, BeginsAgainWithAnEmptyPot) {
    TestApp app("story");
    app.Play(R"(wait 2.5
                press "Next"
                wait 4)");
    // The reference is taken before the restart and read after it, so the seed has to be hidden,
    // not destroyed.
    const SceneObject& seed = app.Object("Seed");
    app.Play(R"(press "Restart"
                wait 0.5)");
    EXPECT_FALSE(seed.ActiveSelf());
}

}  // namespace
}  // namespace omvira
