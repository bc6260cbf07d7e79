/*
 * Runs a depth source on a simulated phone in a box-shaped room and checks when it gives frames,
 * which mapping it settles on and what it logs. The provider supplies images, poses and raycasts,
 * and its switches imitate devices that lack or distort one of them. Each step of the phone
 * advances the scene and lets the source try for a frame. Between Begin and End the source
 * compares depth with raycast hits, and until it has chosen a mapping it gives no frames. The last
 * test covers the source that reads tracking points instead.
 */
#include "ar/Origin.h"
#include "ar/PointCloudManager.h"
#include "omvira/scan/sources/FeaturePointScanSource.h"
#include "support/BoxRoomProvider.h"
#include "support/Near.h"
#include "support/ScanningPhone.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScanSourceTest : public testing::Test {
protected:
    /// The number of frames that the source gave.
    int Step(int steps) {
        int frames = 0;
        for (int i = 0; i < steps; ++i) frames += phone.Step();
        return frames;
    }

    /// Something to one side only, without which a mirrored image looks the same.
    void AddCupboard() { provider.room.AddBox({0.7f, 1.4f}, {1.2f, 0.7f, 1.2f}); }

    // The order matters: the phone is built on the provider, and the references below point into
    // the phone.
    BoxRoomProvider provider;
    ScanningPhone phone{provider};
    DepthScanSource& source = phone.source;
    ScanFrame& frame = phone.frame;
    std::vector<std::string> log;
    // Declared last, so it is destroyed first and no line can arrive after the log is gone.
    Subscription listening = Log::Listen([this](LogLevel, const std::string& line) { log.push_back(line); });
};

class DisplayConventionTest : public ScanSourceTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Candidate, DisplayConventionTest, testing::Range(0, 4));

TEST_P(DisplayConventionTest, IsFoundOutAndGivesPointsOnTheRoomsSurfaces) {
    // The provider is distorted so that exactly this candidate reads its images correctly.
    const DepthImageMapping& truth = DepthImageMapping::Candidates[GetParam()];
    provider.flipsRows = truth.flipRows;
    if (truth.transposed) provider.alterDisplay = [](const Matrix4x4& display) { return glm::transpose(display); };
    AddCupboard();
    source.Begin();
    ASSERT_GT(Step(3), 0);

    EXPECT_THAT(log,
                ElementsAre(HasSubstr("using " + truth.ToString() + " after 1 image(s). Candidates: row-vector ")));
    EXPECT_TRUE(frame.AllowCarving());
    EXPECT_GT(frame.Count(), 3000);
    int agreeing = 0;
    for (int i = 0; i < frame.Count(); ++i) {
        const Vector3 offset = frame.PointAt(i) - frame.Origin();
        const BoxRoom::Hit hit = provider.room.Raycast({frame.Origin(), offset});
        // A point agrees when its distance is within 3 percent of the room's own surface along the
        // same ray and both say alike whether it faces up.
        agreeing += std::abs(Length(offset) / hit.distance - 1.0f) < 0.03f && frame.IsUpFacing(i) == hit.facesUp;
    }
    EXPECT_GT(agreeing, frame.Count() * 9 / 10);
}

TEST_F(ScanSourceTest, AnAssumedMappingCarvesNothingAndItsFallIsAnnounced) {
    int changes = 0;
    const Subscription watching = source.MappingChanged.Subscribe([&] { ++changes; });
    // Without the cupboard the room looks the same with its rows flipped, so the check cannot
    // separate the two and assumes the first, here the wrong one.
    provider.flipsRows = true;
    source.Begin();
    // The decision falls on the 24th image, which also gives the first frame.
    EXPECT_EQ(Step(24), 1);
    EXPECT_EQ(source.Mapping(), MappingState::Assumed);
    EXPECT_FALSE(frame.AllowCarving());

    AddCupboard();
    // Checking goes on after an assumption, so the cupboard now exposes it.
    Step(24);
    EXPECT_EQ(source.Mapping(), MappingState::Verified);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(log, ElementsAre(HasSubstr("assuming row-vector. "), HasSubstr("using row-vector, rows flipped")));
}

TEST_F(ScanSourceTest, DepthThatCannotBeCheckedIsGivenUp) {
    provider.hasRaycasts = false;
    source.Begin();
    // Sixteen images without a single raycast hit end the check.
    EXPECT_EQ(Step(16), 0);
    EXPECT_FALSE(source.IsAvailable());
    EXPECT_THAT(log, ElementsAre(HasSubstr("uses tracking points. Candidates: row-vector - m (0); row-vector, rows")));
}

TEST_F(ScanSourceTest, ACheckThatHasHadAHitWaitsForMoreAndSaysSo) {
    // The room is left without a cupboard so that the first image cannot settle the mapping.
    source.Begin();
    Step(1);
    provider.hasRaycasts = false;
    // One image with hits is enough to keep the source from giving up at 16, and the log line
    // comes once although 46 images pass.
    EXPECT_EQ(Step(45), 0);
    EXPECT_TRUE(source.IsAvailable());
    EXPECT_THAT(log, ElementsAre(HasSubstr("undecided after 40 image(s), 1 with depth hits. Candidates: row-vector ")));
}

TEST_F(ScanSourceTest, WhatTheScreenCropsAwayIsSampledUnlessThatIsSwitchedOff) {
    const auto pointsOffScreen = [&] {
        // The frame must come from this very step, or the points of an earlier one would be
        // counted.
        EXPECT_EQ(Step(1), 1);
        int count = 0;
        for (int i = 0; i < frame.Count(); ++i) {
            const Vector2 onScreen = phone.rig.camera.TryWorldToScreenPoint(frame.PointAt(i)).value();
            count += !Rect::FromMinMax({}, ScreenSize()).Contains(onScreen);
        }
        return count;
    };
    AddCupboard();
    source.Begin();
    EXPECT_GT(pointsOffScreen(), 500);
    source.SetUseWholeImage(false);
    EXPECT_EQ(pointsOffScreen(), 0);
}

TEST_F(ScanSourceTest, DepthThatNeverComesIsGivenUp) {
    provider.hasDepth = false;
    source.Begin();
    // The source gives up on the fortieth step without depth, not before.
    Step(39);
    EXPECT_TRUE(source.IsAvailable());
    Step(1);
    EXPECT_FALSE(source.IsAvailable());

    provider.hasDepth = true;
    Step(1);
    // Giving up is not final: an image that arrives later brings the source back, whereas lost
    // support counts at once, without a step.
    EXPECT_TRUE(source.IsAvailable());
    provider.depthSupport = ar::Support::Unsupported;
    EXPECT_FALSE(source.IsAvailable());
}

TEST_F(ScanSourceTest, AnImageIsReadOnceAndCanTakeThePoseOfItsOwnTime) {
    AddCupboard();
    source.SetPolicy(DepthScanSource::PosePolicy::DepthTime);
    source.Begin();
    phone.scene.RunFrame(ScanningPhone::FrameSeconds);
    phone.scene.RunFrame(ScanningPhone::FrameSeconds);
    ASSERT_TRUE(source.TryReadFrame(frame));

    const Vector3 takenAt = provider.pose.position;
    provider.takesImages = false;
    // Moves the phone after the last image was taken, so the current pose and the image's own pose
    // differ.
    provider.pose.position.x += 0.1f;
    // The one image still waiting gives a frame; the other four steps find nothing new.
    EXPECT_EQ(Step(5), 1);
    EXPECT_THAT(frame.Origin(), IsNear(takenAt));
    EXPECT_NEAR(source.DepthLagMs(), 33.3f, 0.1f);
}

TEST_F(ScanSourceTest, APoseOrADisplayMatrixThatIsNotFiniteGivesNoFrame) {
    AddCupboard();
    provider.alterDisplay = [](const Matrix4x4& display) { return display * NotANumber; };
    source.Begin();
    EXPECT_EQ(Step(20), 0);
    provider.alterDisplay = nullptr;
    // 1e20 is finite, but its square no longer fits into a float.
    for (const float bad : {NotANumber, 1e20f}) {
        provider.pose.position.x = bad;
        // With the display matrix case these make 60 fruitless steps, more than the 40 after which
        // missing depth is given up.
        EXPECT_EQ(Step(20), 0);
    }
    provider.pose.position.x = 0.0f;
    EXPECT_EQ(Step(1), 1) << "and they did not count against the depth image";
}

TEST_F(ScanSourceTest, OcclusionIsBorrowedForTheScanAndGivenBack) {
    AddCupboard();
    phone.occlusion.SetEnabled(false);
    source.Begin();
    // The source needs occlusion running to get depth, so it switches it on but asks that nothing
    // be hidden.
    EXPECT_EQ(phone.occlusion.requestedPreference, ar::OcclusionPreference::NoOcclusion);
    EXPECT_EQ(Step(2), 2);
    source.End();
    EXPECT_FALSE(phone.occlusion.Enabled());
    EXPECT_EQ(phone.occlusion.requestedPreference, ar::OcclusionPreference::Environment);

    phone.occlusion.SetEnabled(true);
    // Occlusion being on is not enough; after End the source gives no frames.
    EXPECT_EQ(Step(2), 0);
    source.Begin();
    source.End();
    EXPECT_TRUE(phone.occlusion.Enabled());

    phone.occlusion.SetEnabled(false);
    source.Begin();
    // Someone else changes the preference during the scan, so End must leave occlusion on rather
    // than restore the disabled state it found.
    phone.occlusion.requestedPreference = ar::OcclusionPreference::Environment;
    source.End();
    EXPECT_TRUE(phone.occlusion.Enabled()) << "real occlusion was asked for during the scan";
}

TEST_F(ScanSourceTest, TrackingPointsAreTakenUnlessTheyAreDoubtfulOrNotFinite) {
    // There are four points but three confidences: the second is too doubtful, the third is not
    // finite, and the fourth is taken without a confidence.
    provider.featurePoints = {{Axis::Right, Axis::Up, Vector3(NotANumber), Axis::Forward}, {0.9f, 0.1f, 0.9f}};
    phone.rig.originObject.SetPosition(Axis::Up);
    FeaturePointScanSource points(phone.rig.originObject.GetComponent<ar::Origin>(), &phone.rig.camera);
    Step(1);
    EXPECT_FALSE(points.TryReadFrame(frame));

    points.Begin();
    ASSERT_TRUE(points.TryReadFrame(frame));
    ASSERT_EQ(frame.Count(), 2);
    // Points come relative to the origin object, which stands 1 m up, so the frame holds them
    // moved into the world.
    EXPECT_THAT(frame.PointAt(1), IsNear(Axis::Forward + Axis::Up));
    EXPECT_FALSE(frame.HasNormals());
    points.End();
    EXPECT_FALSE(phone.rig.originObject.GetComponent<ar::PointCloudManager>()->Enabled());
}

}  // namespace
}  // namespace omvira
