/*
 * Checks the calculations behind camera pictures and posters against numbers worked out by hand,
 * without starting a scene. They run from picking a device and laying out its picture to the grey
 * pixels, intrinsics and poses that recognition uses. Images here store their bottom row first,
 * while recognition wants the top row first, which is why flips and signs matter.
 */
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "omvira/camera/CameraDeviceSelector.h"
#include "omvira/camera/CameraFeedLayout.h"
#include "omvira/camera/CameraIntrinsics.h"
#include "omvira/camera/recognition/GrayscaleConverter.h"
#include "omvira/camera/recognition/PoseConversion.h"
#include "omvira/camera/recognition/TexturePixelReader.h"
#include "omvira/content/PosterLayout.h"
#include "support/Near.h"

namespace omvira {
namespace {

using testing::ElementsAre;

TEST(CameraDeviceSelector, PrefersTheNamedCameraThenABackOneOnPhones) {
    using CameraDeviceSelector::Pick;
    const std::vector<CameraDeviceInfo> devices{{"Front", true}, {"Back", false}, {"USB Cam", true}};
    // The name is compared without regard to case or outer spaces, and it wins even over the rule
    // that phones prefer a back camera.
    EXPECT_EQ(Pick(devices, "  usb CAM ", true), 2);
    EXPECT_EQ(Pick(devices, "unknown", true), 1);
    EXPECT_EQ(Pick(devices, "", false), 0);
    EXPECT_EQ(Pick(std::span(devices).first(1), "", true), 0);
    EXPECT_EQ(Pick({}, "Front", true), -1);
}

TEST(CameraDeviceSelector, CyclesThroughOff) {
    using CameraDeviceSelector::Next;
    // -1 stands for off and follows the last camera. Any lower index counts as off too, and with
    // no cameras the answer stays off.
    EXPECT_THAT((std::array{Next(-5, 3), Next(0, 3), Next(2, 3), Next(-1, 0)}), ElementsAre(0, 1, -1, -1));
}

TEST(CameraFeedLayout, CoversTheViewAndScalesBeforeItTurns) {
    // The view is 2 high and, at aspect 0.5, 1 wide. Turned by 90 degrees the picture is 720 to
    // 1280, so height 2 gives width 1.125, which covers the view. The scale applies before the
    // turn, hence the 2 in x.
    const CameraFeedPlacement turned = CameraFeedLayout::Compute(2.0f, 0.5f, 1280, 720, 90, true);
    EXPECT_THAT(turned.scale, IsNear(Vector3(2.0f, 1.125f, 1.0f)));
    EXPECT_EQ(turned.rotationDegrees, -90.0f);
    EXPECT_TRUE(turned.flipVertical);

    EXPECT_THAT(CameraFeedLayout::Compute(2.0f, 2.0f, 640, 480, 180, false).scale, IsNear(Vector3(4.0f, 3.0f, 1.0f)));
    EXPECT_EQ(CameraFeedLayout::Compute(2.0f, 0.0f, 640, 480, 0, false).scale, Vector3());
}

TEST(CameraIntrinsics, ScaleWithHalvesToEven) {
    // The focal length is 720 / 8 * 10 = 900, halved to 450. Half the width is 640.5, which rounds
    // to the even 640.
    const CameraIntrinsics half = CameraIntrinsics::FromDisplayedImage(1281, 720, 10.0f, 8.0f).Scaled(0.5f);
    EXPECT_FLOAT_EQ(half.focal, 450.0f);
    EXPECT_EQ(half.principal, Vector2(320.25f, 180.0f));
    EXPECT_EQ(half.width, 640);
}

TEST(GrayscaleConverter, ThinsOutAndFlips) {
    Image image(5, 4);
    image.At(0, 0) = {255, 0, 0};
    image.At(2, 2) = {0, 255, 0};
    image.At(2, 3) = {0, 0, 255};
    // Step 2 samples columns 0 and 2 of rows 0 and 2, giving 2 by 2 values. Flipped, it samples
    // rows 3 and 1, so only the blue pixel is met. Step 0 below counts as 1.
    EXPECT_THAT(GrayscaleConverter::FromColor32(image.pixels, 5, 4, 2, false), ElementsAre(76, 0, 0, 149));
    EXPECT_THAT(GrayscaleConverter::FromColor32(image.pixels, 5, 4, 2, true), ElementsAre(0, 28, 0, 0));
    EXPECT_EQ(GrayscaleConverter::FromColor32(image.pixels, 5, 4, 0, false).size(), 20U);
}

TEST(TexturePixelReader, ShrinksALargeImageAndStartsAtTheTop) {
    Image image(2000, 1000);
    // Fills rows 500 and up, which are the upper half, so the result must begin white and end
    // black.
    std::fill(image.pixels.begin() + 2000L * 500, image.pixels.end(), Color32{255, 255, 255});
    const GrayImage read = TexturePixelReader::ReadGray(Texture("Poster", image), 640);
    EXPECT_EQ(Vector2Int(read.width, read.height), Vector2Int(640, 320));
    EXPECT_EQ(read.gray.front(), 255);
    EXPECT_EQ(read.gray.back(), 0);
}

TEST(PoseConversion, APrintThatFacesTheCameraHasItsUpAxisTowardsIt) {
    // OpenCV's y axis points down, so 0.2 becomes -0.2.
    const Pose pose = PoseConversion::OpenCvToViewCamera({{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, 0.1, 0.2, 0.5);
    EXPECT_THAT(pose.position, IsNear(Vector3(0.1f, -0.2f, 0.5f)));
    EXPECT_THAT(pose.Up(), IsNear(Axis::Back));
    EXPECT_THAT(pose.Forward(), IsNear(Axis::Up));
}

TEST(PosterLayout, UndoesTheParentsScaleAndKeepsTheAspect) {
    // The quad lies flat, so its height is divided by the parent's z, without the sign: 0.1 / 2 =
    // 0.05. A parent scale of zero leaves the size as it is.
    EXPECT_THAT(PosterLayout::QuadScale({0.2f, 0.1f}, {2.0f, 7.0f, -2.0f}), IsNear(Vector3(0.1f, 0.05f, 1.0f)));
    EXPECT_THAT(PosterLayout::QuadScale({0.2f, 0.1f}, {0.0f, 1.0f, 1.0f}), IsNear(Vector3(0.2f, 0.1f, 1.0f)));
    // An image without a size counts as 16 to 9: 1.6 * 9 / 16 = 0.9.
    EXPECT_FLOAT_EQ(PosterLayout::FitWidth(1.6f, 0, 0).y, 0.9f);
    EXPECT_FLOAT_EQ(PosterLayout::FitWidth(1.0f, 400, 300).y, 0.75f);
}

}  // namespace
}  // namespace omvira
