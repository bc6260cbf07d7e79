/*
 * Follows image targets from being seen to showing content, first in the simulated classroom and
 * then on the desktop, where the images lie on the floor. Tours walk the phone to a poster, and
 * pixels of the rendered picture tell whether the content really shows. The tests keep a reference
 * to the content object, because lost tracking must only hide it while removing the image must
 * destroy it.
 */
#include "ar/TrackedImageManager.h"
#include "engine/render/Camera.h"
#include "omvira/camera/DesktopImageTargetSimulator.h"
#include "omvira/desktop/DesktopCameraController.h"
#include "support/FoundImages.h"
#include "support/Near.h"
#include "support/TestApp.h"
#include "support/WorldPixels.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};
constexpr std::string_view WalkToTheWhale = "move 1.7 1.4 -0.72 110 4 1\nwait 1";
constexpr std::string_view WalkToTheRocket = "move -1.5 1.3 -1.05 218 -2 1\nwait 1";

/// The phone looks for two of the classroom's posters, but only the whale has content, and that twice.
constexpr const char* ClassroomScene = R"({
    "templates": { "Crate": { "primitive": "cube", "scale": 0.1, "color": [1, 0, 1, 1], "unlit": true } },
    "config": { "imageTargets": [ { "name": "Whale", "prefab": "Crate" }, null, { "name": "Whale" } ],
                "imageLibrary": { "images": [ { "name": "Whale" }, { "name": "Rocket" } ] } } })";

// The listener is declared before the app, so that it hears finds from the first frame on and
// outlives the app.
struct ImageTargetsInAr : testing::Test {
    FoundImages found;
    TestApp app{ClassroomScene, {.ar = "classroom", .size = {360, 640}}};
};

TEST_F(ImageTargetsInAr, ContentAppearsHidesAndReturnsWithItsTracking) {
    app.RunSeconds(1.5f);
    // The library image is counted once, but both config entries of that name are listed; the null
    // entry between them is skipped.
    EXPECT_TRUE(app.HasLogged("Image tracking is on for 1 image(s): Whale, Whale"));
    EXPECT_THAT(found.names, IsEmpty());

    app.Play(WalkToTheWhale);
    const Ref<SceneObject> content = &app.Object("Whale Content");
    const Vector3 onPoster = content->Position();
    // The phone faces the poster at a yaw of 110 degrees, so the content's up axis, which stands
    // out from the wall, points back along that view.
    EXPECT_THAT(content->Up(), IsNear(YawRotation(110.0f) * Axis::Back, 0.01f));
    EXPECT_THAT(PixelOf(app.Picture(), onPoster), IsColor(Magenta));

    app.Play("device tracking lost\nwait 0.2");
    EXPECT_THAT(PixelOf(app.Picture(), onPoster), Not(IsColor(Magenta, 60)));

    app.Play("device tracking back\nwait 1.5");
    // The very same object must return, which also keeps whatever the user did to it.
    EXPECT_EQ(&app.Object("Whale Content"), content);
    EXPECT_THAT(PixelOf(app.Picture(), onPoster), IsColor(Magenta));
    EXPECT_THAT(found.names, ElementsAre("Whale", "Whale"));

    app.Play(WalkToTheRocket);
    EXPECT_FALSE(content->ActiveSelf());
    // Rocket is in the library, so it is tracked, but no target in the config has that name.
    EXPECT_EQ(app.Log().Count("Image 'Rocket' is tracked but not in the config."), 1);
}

TEST_F(ImageTargetsInAr, ARemovedImageTakesItsSelectedContentAlongAndGetsNewContentWhenItIsFoundAgain) {
    app.RunSeconds(1.5f);
    app.Play(WalkToTheWhale);
    app.Play("tap \"Whale Content\"\nexpect \"Scale 1.00x\"");
    const Ref<SceneObject> first = &app.Object("Whale Content");

    ar::ImageLibrary& library = app.Find<ar::TrackedImageManager>().library;
    // Empties the manager's own library through the reference, and keeps the old one to put back
    // later.
    const ar::ImageLibrary listed = std::exchange(library, {});
    app.Play("wait 0.2\nexpect-not \"Scale 1.00x\"");
    // The reference turns false once its object is destroyed.
    EXPECT_FALSE(first);

    library = listed;
    app.Play("wait 0.5\ntap \"Whale Content\"\nexpect \"Scale 1.00x\"");
}

TEST(ImageTargetsOnTheDesktop, LieInARowAndAreFoundEachTimeTheyComeIntoViewAndReach) {
    const FoundImages found;
    TestApp app(R"({ "config": { "imageTargets": [
        { "name": "Small", "widthMeters": 0.2, "texture": ")" OMVIRA_SOURCE_DIR R"(/scenes/sandbox/posters/whale.png" },
        { "name": "Unprinted" },
        { "name": "Large", "widthMeters": 0.3, "texture": ")" OMVIRA_SOURCE_DIR
                R"(/scenes/sandbox/posters/whale.png" } ] } })");
    app.RunSeconds(2.0f);
    const Vector3 small(-0.3f, 0.001f, 0.6f);
    // Small reaches from x -0.4 to -0.2 and Large from -0.05 to 0.25, which leaves a gap of 0.15
    // between them. The target without a texture gets no image.
    EXPECT_THAT(app.Object("Simulated Image - Small").Position(), IsNear(small));
    EXPECT_THAT(app.Object("Simulated Image - Large").Position(), IsNear(Vector3(0.1f, 0.001f, 0.6f)));
    EXPECT_THAT(found.names, ElementsAre("Small", "Large"));

    // Otherwise the controller could move the camera away from the poses set below.
    app.Find<DesktopCameraController>().SetEnabled(false);
    const auto isSeenFrom = [&](float metresBack, float yaw) {
        Camera::Main()->Object().SetWorldPose({small + Axis::Back * metresBack, YawRotation(yaw)});
        app.RunSeconds(0.6f);
        return app.Find<DesktopImageTargetSimulator>().IsSeen("Small");
    };
    EXPECT_FALSE(isSeenFrom(2.0f, 180.0f));
    // The reach ends at 4 metres, so 4.01 is just outside it and 3.99 just inside.
    EXPECT_FALSE(isSeenFrom(4.01f, 0.0f));
    EXPECT_TRUE(isSeenFrom(3.99f, 0.0f));
    // Large is not found again: 0.4 metres to the side and 3.99 ahead make a distance of about
    // 4.01.
    EXPECT_THAT(found.names, ElementsAre("Small", "Large", "Small"));
}

}  // namespace
}  // namespace omvira
