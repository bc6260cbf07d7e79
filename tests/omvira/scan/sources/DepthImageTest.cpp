/*
 * Follows depth from a raw camera image to points of a scan frame, one stage at a time.
 * DepthSnapshot copies depth and confidence out of strided images, CameraPoseBuffer finds the pose
 * for a moment, DepthImageMapping turns screen positions into pixels, and SampleGrid and
 * DepthSampler choose and place the points. MappingSelfCheck decides which of the candidate
 * mappings to believe. Tiny images and round numbers keep each expected value traceable by hand.
 */
#include "omvira/scan/ScanFrame.h"
#include "omvira/scan/sources/CameraPoseBuffer.h"
#include "omvira/scan/sources/DepthSampler.h"
#include "omvira/scan/sources/DepthSnapshot.h"
#include "omvira/scan/sources/MappingSelfCheck.h"
#include "support/Near.h"

namespace omvira {
namespace {

// Takes strides in pixels and hands them on in bytes. The image only views the vector, which has
// to outlive it.
template <class Pixel>
ar::CpuImage ImageOf(const std::vector<Pixel>& pixels, ar::PixelFormat format, int pixelsPerStep, int pixelsPerRow) {
    constexpr int Size = sizeof(Pixel);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size() * Size);
    return {2, 2, format, bytes, pixelsPerRow * Size, pixelsPerStep * Size};
}

class DepthSnapshotTest : public testing::Test {
protected:
    // The 9s here and below are padding that must never be read. By pixel, the depths are 1000, 0,
    // 3000 and 4000 with confidences 100, 255, 200 and 128.
    const std::vector<std::uint16_t> millimeters{1000, 0, 9, 3000, 4000};
    const std::vector<std::uint8_t> confidences{100, 9, 255, 9, 200, 9, 128};
    // Views the vectors above, so they must be declared, and thereby built, first.
    ar::CpuImage depth = ImageOf(millimeters, ar::PixelFormat::DepthMillimeters, 1, 3);
    ar::CpuImage confidence = ImageOf(confidences, ar::PixelFormat::OneByte, 2, 4);
    DepthSnapshot snapshot;
};

TEST_F(DepthSnapshotTest, ReadsThroughTheStrides) {
    ASSERT_TRUE(snapshot.CopyFrom(depth, confidence));
    // A confidence equal to the minimum still counts.
    EXPECT_FLOAT_EQ(snapshot.MetersAt(1, 1, 128), 4.0f);
    EXPECT_EQ(snapshot.MetersAt(0, 0, 128), 0.0f);
    EXPECT_EQ(snapshot.MetersAt(2, 0, 0), 0.0f);
    // The pixel itself has no depth and (0, 0) is too doubtful, which leaves 3.0 and 4.0; the
    // smaller is given.
    EXPECT_FLOAT_EQ(snapshot.MetersNear(1, 0, 2, 128), 3.0f);
    // Three pixels are confident enough, but one of them has no depth, so 2 of 4 remain.
    EXPECT_EQ(snapshot.ConfidentShare(128), 0.5f);

    EXPECT_FLOAT_EQ(DepthPixels::TryCreate(depth, &confidence, 128)->MetersNear(0, 0, 1), 3.0f);
    // Without a confidence image nothing is filtered, so the 1.0 at (0, 0) counts again.
    EXPECT_FLOAT_EQ(DepthPixels::TryCreate(depth, nullptr, 128)->MetersNear(0, 0, 1), 1.0f);
}

TEST_F(DepthSnapshotTest, StoresFloatDepthsAsMillimetres) {
    const std::vector meters{NotANumber, -1.0f, 70.0f, 1.2349f};
    ASSERT_TRUE(snapshot.CopyFrom(ImageOf(meters, ar::PixelFormat::DepthMeters, 1, 2), confidence));
    EXPECT_EQ(snapshot.MetersAt(0, 0, 0) + snapshot.MetersAt(1, 0, 0), 0.0f);
    // 70 m does not fit into 16 bits of millimetres and is held at 65535.
    EXPECT_FLOAT_EQ(snapshot.MetersAt(0, 1, 0), 65.535f);
    // Cut off rather than rounded: 1234.9 becomes 1234.
    EXPECT_FLOAT_EQ(snapshot.MetersAt(1, 1, 0), 1.234f);
}

TEST_F(DepthSnapshotTest, RefusesImagesThatAreNotWhatTheyClaim) {
    using Damage = void (*)(ar::CpuImage&);
    // Each change breaks one thing: a missing last byte, a negative stride, one that overflows
    // when multiplied in int, a zero step, a size unlike the other image's, and an unknown format.
    for (const Damage damage : std::initializer_list<Damage>{
             [](ar::CpuImage& image) { image.bytes = image.bytes.first(image.bytes.size() - 1); },
             [](ar::CpuImage& image) { image.rowStride = -image.rowStride; },
             [](ar::CpuImage& image) { image.rowStride = std::numeric_limits<int>::max(); },
             [](ar::CpuImage& image) { image.pixelStride = 0; }, [](ar::CpuImage& image) { image.height = 1; },
             [](ar::CpuImage& image) { image.format = ar::PixelFormat::Unknown; }}) {
        ar::CpuImage badDepth = depth;
        ar::CpuImage badConfidence = confidence;
        damage(badDepth);
        damage(badConfidence);
        EXPECT_FALSE(snapshot.CopyFrom(badDepth, confidence));
        EXPECT_FALSE(snapshot.CopyFrom(depth, badConfidence));
    }
    snapshot.ready = true;
    // 3 by 2 needs six depths and there are five. Success and failure both clear the ready flag.
    EXPECT_FALSE(snapshot.CopyFrom(millimeters, confidences, 3, 2));
    EXPECT_FALSE(snapshot.ready);
    snapshot.ready = true;
    EXPECT_TRUE(snapshot.CopyFrom(millimeters, confidences, 2, 2));
    EXPECT_FALSE(snapshot.ready);
}

TEST(CameraPoseBuffer, TakesANearPoseOrBlendsTwoThatAreCloseInTime) {
    CameraPoseBuffer poses;
    // Gives -1 when there is no pose, a value that no pushed pose has.
    const auto xAt = [&](double time) { return poses.TrySample(time).value_or(Pose{Axis::Left}).position.x; };
    for (int i = 0; i < 40; ++i) poses.Push(i * 0.04, {Axis::Right * static_cast<float>(i)});
    // A second pose for the same time is ignored; the next line still finds 39.
    poses.Push(39 * 0.04, {});
    EXPECT_EQ(xAt(1.565), 39.0f);
    // 4 ms from a pose is near enough to take it whole, where blending would give 38.9.
    EXPECT_EQ(xAt(1.556), 39.0f);
    // A quarter of the way from pose 38 at 1.52 to pose 39 at 1.56.
    EXPECT_NEAR(xAt(1.53), 38.25f, 1e-4f);
    EXPECT_EQ(xAt(1.61), -1.0f);
    EXPECT_EQ(xAt(0.2), -1.0f) << "it has left the ring";

    poses.Push(2.0, {});
    // The neighbours at 1.56 and 2.0 are too far apart to be blended.
    EXPECT_EQ(xAt(1.8), -1.0f);
    // Time running backwards empties the buffer before the pose goes in.
    poses.Push(1.0, {});
    EXPECT_EQ(poses.Count(), 1);
}

TEST(DepthImageMapping, ReadsTheDisplayMatrixInFourWays) {
    Matrix4x4 display;
    // glm stores columns, so this is the first column. As a row vector, (0.25, 0.25, 1) gives x =
    // 1 - 0.25 = 0.75 and y = 0.125 + 0.25 = 0.375, hence pixel (7, 3); flipped rows give 0.625
    // and row 6.
    display[0] = {0.0f, -1.0f, 1.0f, 0.0f};
    display[1] = {0.5f, 0.0f, 0.25f, 0.0f};
    const auto pixelOf = [](int candidate, const Matrix4x4& matrix) {
        return DepthImageMapping::Candidates[candidate].TryGetPixel({0.25f, 0.25f}, matrix, 10, 10);
    };
    EXPECT_EQ(pixelOf(0, display), Vector2Int(7, 3));
    EXPECT_EQ(pixelOf(1, display), Vector2Int(7, 6));
    EXPECT_EQ(pixelOf(2, display), std::nullopt);
    EXPECT_EQ(pixelOf(3, glm::transpose(display)), Vector2Int(7, 6));
    // The image's y runs from 0 to 1 while the screen's x runs from -0.5 to 1.5, so the image
    // reaches half a screen past both sides.
    EXPECT_EQ(DepthImageMapping{}.TryGetImageBounds(display), (Rect{-0.5f, 0.0f, 2.0f, 1.0f}));

    for (const Matrix4x4& broken : {Matrix4x4(0.0f), display * NotANumber, display * Infinity}) {
        EXPECT_EQ(DepthImageMapping{}.TryGetImageBounds(broken), std::nullopt);
    }
    EXPECT_EQ(pixelOf(0, display * NotANumber), std::nullopt);
    EXPECT_EQ(pixelOf(0, display * 1e30f), std::nullopt);
}

TEST(SampleGrid, CoversTheScreenAndSomeOfWhatLiesBeyondWithinItsBudget) {
    const auto sizeOf = [](const Rect& imageBounds, float aspect) {
        const SampleGrid grid = SampleGrid::LayOutGrid(imageBounds, aspect);
        return Vector2Int(grid.columns, grid.rows);
    };
    EXPECT_EQ(sizeOf({0.0f, 0.0f, 1.0f, 1.0f}, 2.222f), Vector2Int(56, 104));
    // An image half again as wide does not get 84 columns: columns and rows share the budget, so
    // the spacing grows.
    EXPECT_EQ(sizeOf({-0.25f, 0.0f, 1.5f, 1.0f}, 2.222f), Vector2Int(71, 89));
    // The image covers just a small part, yet the grid still spans the whole screen.
    EXPECT_EQ(sizeOf({0.2f, 0.2f, 0.1f, 0.1f}, 0.45f), Vector2Int(56, 25));
    // At most half a screen beyond each edge is sampled.
    EXPECT_EQ(SampleGrid::LayOutGrid({-1.0f, -1.0f, 3.0f, 3.0f}, 1.0f).bounds, (Rect{-0.5f, -0.5f, 2.0f, 2.0f}));
}

TEST(DepthSampler, ThinsCrowdedPointsAndFindsNoNormalWithoutNeighbours) {
    constexpr int Size = 20;
    const auto sample = [](std::uint16_t millimeters, int confidentRows, float pitch) {
        DepthSnapshot snapshot;
        // 127 falls just short of the confidence that the sampler asks for, 128 just meets it.
        std::vector<std::uint8_t> confidences(Size * Size, 127);
        std::fill_n(confidences.begin(), Size * confidentRows, 128);
        snapshot.CopyFrom(std::vector(Size * Size, millimeters), confidences, Size, Size);
        snapshot.pose.rotation = Euler(pitch, 0.0f, 0.0f);
        snapshot.projection = Perspective(60.0f, 1.0f, 0.1f, 10.0f);
        ScanFrame frame;
        DepthSampler().Sample(snapshot, {}, {{0.0f, 0.0f, 1.0f, 1.0f}, Size, Size}, frame);
        int facingUp = 0;
        for (int i = 0; i < frame.Count(); ++i) facingUp += frame.IsUpFacing(i);
        return std::pair(frame.Count(), facingUp);
    };
    EXPECT_EQ(sample(1000, Size, 90.0f), std::pair(400, 400));
    EXPECT_EQ(sample(1000, Size, -90.0f), std::pair(400, 0)) << "a ceiling";
    // Two rows of points remain, too few neighbours for a normal.
    EXPECT_EQ(sample(1000, 2, 90.0f), std::pair(40, 0));
    // At 0.2 m the view is 0.23 m wide, so the 20 samples lie about 1 cm apart instead of almost 6
    // cm.
    EXPECT_LT(sample(200, Size, 90.0f).first, 300);
}

TEST(MappingSelfCheck, VerifiesALeaderAssumesAmongEqualsAndOtherwiseGivesUp) {
    struct Case {
        std::vector<float> errors;  ///< of each candidate, once in every image
        int hittingImages;
        MappingState state;
        int best;
        int images;
    };
    // A leader is verified when the next error is 2.5 times its own, but not at 1.5 times. In the
    // third case 0.045 and 0.03 count as equals and the earlier index is assumed. Errors of 0.13
    // and up are too large for any choice.
    for (const Case& c : {Case{{NotANumber, 0.03f}, 99, MappingState::Verified, 1, 6},
                          Case{{0.2f, 0.075f, 0.03f}, 99, MappingState::Verified, 2, 6},
                          Case{{0.06f, 0.045f, 0.03f}, 99, MappingState::Assumed, 1, 24},
                          Case{{0.5f, 0.13f}, 99, MappingState::Unverifiable, 0, 24},
                          Case{{}, 0, MappingState::Unverifiable, 0, 16}, Case{{}, 1, MappingState::Checking, 0, 50}}) {
        MappingSelfCheck check(4);
        // Ends with a decision or at 50 images; the last case reaches that cap because a single
        // image with hits keeps the check open.
        do {
            for (int i = 0; i < std::ssize(c.errors); ++i) check.AddSample(i, c.errors[i]);
        } while (!check.EndImage(check.Images() < c.hittingImages) && check.Images() < 50);
        EXPECT_EQ(std::tuple(check.State(), check.Best(), check.Images()), std::tuple(c.state, c.best, c.images));
    }
}

}  // namespace
}  // namespace omvira
