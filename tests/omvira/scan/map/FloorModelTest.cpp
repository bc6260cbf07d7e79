/*
 * Checks how the floor is chosen among the levels and how heights are found and held steady. The
 * fixture owns the levels, hands them to the floor model at each update and records the states it
 * announces. The remaining tests drive the parts one by one: the histogram that finds peaks, the
 * lock that damps a height, the fusion of depth with planes and the discovery of new levels.
 */
#include "omvira/scan/map/FloorModel.h"
#include "omvira/scan/map/HeightFusion.h"
#include "omvira/scan/map/LevelDiscovery.h"
#include "support/LevelCells.h"
#include "support/Near.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Optional;

class FloorModelTest : public testing::Test {
protected:
    FloorModelTest() { floor.NoteCamera(1.5f, 0.0); }

    // Levels are held by pointer, so the returned reference stays valid when more are added. The
    // id equals the index.
    SurfaceLevel& AddLevel(float height, float confirmedArea) {
        levels.push_back(std::make_unique<SurfaceLevel>(static_cast<int>(levels.size()), height, 0));
        ConfirmArea(*levels.back(), confirmedArea);
        return *levels.back();
    }

    void Update(int times) {
        for (int i = 0; i < times; ++i) floor.Update(levels);
    }

    SurfaceLevels levels;
    FloorModel floor;
    std::vector<FloorState> states;
    Subscription watch = floor.StateChanged.Subscribe([this](FloorState state) { states.push_back(state); });
};

TEST_F(FloorModelTest, PicksTheLowestLevelUnlessOneJustAboveHasTwiceItsSupportAndThenTheStrongest) {
    // 5 m² is less than twice 3, so the lower level stays; after the second ConfirmArea the upper
    // one has enough. The level at 0.3 has by far the largest area but lies too high above the
    // lowest to compete.
    SurfaceLevel& low = AddLevel(0.0f, 3.0f);
    SurfaceLevel& high = AddLevel(0.15f, 5.0f);
    AddLevel(0.3f, 20.0f);
    Update(1);
    EXPECT_EQ(floor.Level(), &low);

    ConfirmArea(high, 7.0f);
    Update(1);
    EXPECT_EQ(floor.Level(), &high);
    EXPECT_TRUE(high.IsFloor());
    EXPECT_FALSE(low.IsFloor());
    EXPECT_THAT(states, ElementsAre(FloorState::Candidate));

    // A rug on the floor is strong enough to win over the noise below, but the floor is stronger.
    AddLevel(0.18f, 6.5f);
    Update(1);
    EXPECT_EQ(floor.Level(), &high);
}

TEST_F(FloorModelTest, StaysUnknownForAnyTimeWithoutAnEligibleLevel) {
    // Each level fails for a reason of its own: the first lies 2 m under the camera, the second
    // has too little area, and the third lies only 0.75 m under the camera.
    AddLevel(-0.5f, 5.0f);
    AddLevel(0.0f, 0.9f);
    AddLevel(0.75f, 5.0f);
    Update(30);
    EXPECT_EQ(floor.Level(), nullptr);
    EXPECT_TRUE(std::isnan(floor.Height()));
    EXPECT_THAT(states, IsEmpty());
}

TEST_F(FloorModelTest, TrustsOnTheThirteenthUpdateAndHidesWhatLiesBelow) {
    CoverWithPlane(AddLevel(0.0f, 0.0f), 2.1f);
    const SurfaceLevel& below = AddLevel(-0.1f, 0.2f);
    Update(12);
    EXPECT_EQ(floor.State(), FloorState::Candidate);
    EXPECT_FALSE(below.IsSuppressed());

    Update(1);
    EXPECT_TRUE(floor.IsTrusted());
    EXPECT_TRUE(floor.FromPlane());
    EXPECT_TRUE(below.IsSuppressed());
}

TEST_F(FloorModelTest, EnoughEvidenceBelowContradictsATrustedFloor) {
    AddLevel(0.0f, 3.0f);
    Update(13);
    // 200 fades below the limit within the update. What is left of it, plus 20, passes the limit
    // even after fading again; Update then returns the height of the evidence and the floor falls
    // back to candidate.
    floor.NoteBelow(-0.1f, 200.0f);
    EXPECT_EQ(floor.Update(levels), std::nullopt) << "the evidence fades before it is counted";

    floor.NoteBelow(-0.1f, 20.0f);
    EXPECT_THAT(floor.Update(levels), Optional(FloatNear(-0.1f, 0.001f)));
    EXPECT_THAT(states, ElementsAre(FloorState::Candidate, FloorState::Trusted, FloorState::Candidate));
}

TEST_F(FloorModelTest, OnlyDepthMovesATrustedFloorDownAndThenTheFormerOneIsTheReference) {
    floor.SetPlanesNeedDepth(true);
    SurfaceLevel& first = AddLevel(0.0f, 3.0f);
    Update(13);
    SurfaceLevel& lower = AddLevel(-0.3f, 0.0f);
    // Planes need depth here, so the plane alone does not move the floor; 1.1 m² of confirmed area
    // does.
    CoverWithPlane(lower, 4.0f);
    Update(1);
    EXPECT_EQ(floor.Level(), &first);

    ConfirmArea(lower, 1.1f);
    Update(1);
    EXPECT_EQ(floor.Level(), &lower);
    EXPECT_EQ(floor.Reference(), &first);

    floor.OnMerged(first, lower);
    EXPECT_EQ(floor.Former(), nullptr);
}

TEST_F(FloorModelTest, GhostsAreJudgedWithHysteresisAndTheUserOverrulesThem) {
    SurfaceLevel& level = AddLevel(0.0f, 3.0f);
    const auto isGhostAt = [&](float throughShare) {
        // Wipes the former evidence, so that each share stands alone. The verdict turns to ghost
        // between 0.4 and 0.6 and back between 0.4 and 0.2, so at 0.4 the previous one holds.
        level.DecaySeen(0.0f);
        level.NoteSeen(true, 100.0f * throughShare);
        level.NoteSeen(false, 100.0f * (1.0f - throughShare));
        Update(1);
        return level.IsGhost();
    };
    EXPECT_FALSE(isGhostAt(0.4f));
    EXPECT_TRUE(isGhostAt(0.6f));
    EXPECT_TRUE(isGhostAt(0.4f));
    EXPECT_FALSE(isGhostAt(0.2f));
    EXPECT_TRUE(isGhostAt(0.9f));
    EXPECT_EQ(floor.State(), FloorState::Unknown);

    floor.ForceTrust(&level);
    EXPECT_TRUE(floor.IsTrusted());
    EXPECT_FALSE(level.IsGhost());
}

TEST_F(FloorModelTest, AFloorThatAbsorbsItsMirrorImageStaysTheFloor) {
    SurfaceLevel& level = AddLevel(0.0f, 3.0f);
    Update(1);
    SurfaceLevel noise(1, -0.07f, 0);
    // This evidence speaks for a ghost. If the floor took it over when absorbing the level, it
    // would be judged a ghost itself and lose its place.
    noise.NoteSeen(true, 1000.0f);
    level.Absorb(noise);
    floor.OnMerged(noise, level);
    Update(1);
    EXPECT_EQ(floor.Level(), &level);
}

TEST_F(FloorModelTest, ForgetsLevelsThatAreGone) {
    floor.ForceTrust(&AddLevel(0.0f, 3.0f));
    floor.OnRemoved(*levels[0]);
    EXPECT_EQ(floor.State(), FloorState::Unknown);

    floor.ForceTrust(levels[0].get());
    // The levels are destroyed without telling the model, which must notice by itself. The next
    // level may get the same address, so comparing addresses would not do.
    levels.clear();
    EXPECT_EQ(floor.Level(), nullptr);
    const SurfaceLevel& successor = AddLevel(1.0f, 0.0f);
    EXPECT_EQ(floor.Level(), nullptr) << "a new level is not the old one, wherever it lives";
    EXPECT_FALSE(successor.IsFloor());

    states.clear();
    Update(1);
    EXPECT_EQ(floor.State(), FloorState::Unknown) << "with no pick and no floor level, there is no floor";
    EXPECT_THAT(states, ElementsAre(FloorState::Unknown));

    floor.ForceTrust(levels[0].get());
    states.clear();
    floor.Reset();
    EXPECT_EQ(floor.Level(), nullptr) << "a reset forgets even the user's word";
    EXPECT_FALSE(floor.HasCameraHeight());
    EXPECT_THAT(states, ElementsAre(FloorState::Unknown));
}

TEST_F(FloorModelTest, TheCameraHeightIsAHighPercentileOfTheLastTwentySeconds) {
    // The fixture's sample of 1.5 at time 0 is long out of the window by now. The result is 0.9
    // and not 1.0 because a percentile leaves out the very highest sample.
    for (int i = 1; i <= 10; ++i) floor.NoteCamera(0.1f * static_cast<float>(i), 100.0 + i);
    EXPECT_FLOAT_EQ(floor.CameraHeight(), 0.9f);
    floor.NoteCamera(0.4f, 50.0);
    EXPECT_FLOAT_EQ(floor.CameraHeight(), 0.4f) << "samples from the future do not count";
}

TEST(HeightHistogram, FindsPeaksMoreFinelyThanItsBins) {
    HeightHistogram heights;
    heights.Add(NotANumber, 1.0f, 1.0f);
    // 9.0 is as strong as the others and higher, so the tie would go to it if it were within the
    // histogram's range.
    for (const float y : {0.003f, 0.742f, 9.0f}) heights.Add(y, 50.0f, 50.0f);

    EXPECT_THAT(heights.TryStrongestMode(50.0f), Optional(FloatNear(0.742f, 1e-4f))) << "a tie goes to the higher";
    EXPECT_NEAR(heights.TryNearestMode(0.1f, 0.15f, 30.0f).value().height, 0.003f, 1e-4f);
    EXPECT_FALSE(heights.TryNearestMode(0.3f, 0.15f, 30.0f));
    heights.Decay(0.5f);
    EXPECT_FALSE(heights.TryStrongestMode(30.0f));
}

TEST(HeightLock, IgnoresJitterAndSlidesAfterThreeUpdatesOrAtOnceWhenHurried) {
    HeightLock lock;
    EXPECT_TRUE(lock.Update(1.0f, 0.5f, {}, false));
    // 1.01 is close enough to count as no change and starts the count over, so 1.05 has to come
    // three times in a row. The second argument then sets the step: 0.5 moves the value by 1 cm,
    // 10 all the way without overshooting.
    for (const float target : {1.01f, 1.05f, 1.05f, 1.01f, 1.05f, 1.05f})
        EXPECT_FALSE(lock.Update(target, 0.5f, {}, false));
    EXPECT_TRUE(lock.Update(1.05f, 0.5f, {}, false));
    EXPECT_FLOAT_EQ(lock.Value(), 1.01f);
    EXPECT_TRUE(lock.Update(1.05f, 10.0f, {}, false));
    EXPECT_FALSE(lock.Update(1.0f, 0.5f, {}, false));

    lock.Hurry();
    EXPECT_TRUE(lock.Update(1.0f, 0.5f, {}, false));
}

TEST(HeightLock, KeepsAFloorFromSinkingUnderItsPlane) {
    HeightLock lock;
    lock.Update(0.0f, 0.0f, 0.0f, true);
    // These updates pass no plane, yet the limit of 3 cm below the one given first still holds.
    for (int i = 0; i < 20; ++i) lock.Update(-0.1f, 1.0f, {}, true);
    EXPECT_NEAR(lock.Value(), -0.03f, 1e-5f);
}

TEST(HeightFusion, ReconcilesTheDepthPeakWithThePlane) {
    struct Case {
        const char* what;
        bool isFloor;
        float peak;
        int halfWidthCm;
        int fusions;
        float expected;
    };
    for (const Case& c :
         {Case{"a sharp peak lifts the floor", true, 0.05f, 0, 1, 0.05f},
          Case{"a soft one lifts it less", true, 0.05f, 8, 1, 0.03f},
          Case{"the floor sinks little", true, -0.05f, 0, 1, -0.02f},
          Case{"a reflection never takes the floor", true, -0.1f, 0, 60, 0.0f},
          Case{"a peak above waits", true, 0.1f, 0, 39, 0.0f}, Case{"and then overrules", true, 0.1f, 0, 40, 0.1f},
          Case{"a table follows within limits", false, 0.07f, 0, 1, 0.05f},
          Case{"or leaves a wrong plane at once", false, -0.1f, 0, 1, -0.1f}}) {
        SurfaceLevel level(0, 0.0f, 0);
        level.SetFloor(c.isFloor);
        level.AddPlaneSample(0.0f, 1.0f);
        HeightHistogram heights;
        // Half width 0 puts a single weight of 400 on the peak; 8 spreads 17 weights that fall to
        // 320 at the ends, and the softer peak moves the floor by 3 cm instead of 5.
        for (int cm = -c.halfWidthCm; cm <= c.halfWidthCm; ++cm) {
            const auto weight = static_cast<float>(400 - 10 * std::abs(cm));
            heights.Add(c.peak + 0.0101f * static_cast<float>(cm), weight, weight);
        }
        for (int i = 0; i < c.fusions; ++i) HeightFusion::Fuse(level, heights);
        EXPECT_NEAR(level.Height(), c.expected, 0.001f) << c.what;
    }
}

TEST(LevelDiscovery, NeedsAPeakThatIsDenseOrLasts) {
    LevelDiscovery discovery;
    const auto frame = [&](float below, float middle, float above) {
        discovery.AddSample(0.23f, above);
        discovery.AddSample(0.19f, below);
        discovery.AddSample(0.21f, middle);
        const auto found = discovery.EndFrame();
        return std::vector(found.begin(), found.end());
    };
    // Weights 10, 60 and 50 at heights 2 cm apart pull the mean from 0.21 towards 0.23 by 0.02 *
    // (50 - 10) / 120, to about 0.217.
    EXPECT_THAT(frame(10.0f, 60.0f, 50.0f), ElementsAre(FloatNear(0.21f + 0.02f * 40.0f / 120.0f, 1e-5f)));
    EXPECT_THAT(frame(0.0f, 5000.0f, 0.0f), IsEmpty()) << "the peak was used up, and one frame adds at most 60";
    EXPECT_THAT(frame(0.0f, 5000.0f, 0.0f), IsEmpty());
    EXPECT_THAT(frame(0.0f, 5000.0f, 0.0f), ElementsAre(FloatNear(0.21f, 1e-5f)));
}

}  // namespace
}  // namespace omvira
