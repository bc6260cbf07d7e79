/*
 * Draws a small desktop scene and checks it by its pixels, either at chosen world points or by
 * counting yellow in part of the screen. The device camera is off, so the background is the plain
 * colour that hidden surfaces are compared with. The crate is blue and therefore adds nothing to
 * the yellow count.
 */
#include "engine/render/Camera.h"
#include "omvira/Prelude.h"
#include "support/TestApp.h"
#include "support/WorldPixels.h"

namespace omvira {
namespace {

using testing::Not;

constexpr const char* CrateScene = R"({
    "templates": { "Crate": { "primitive": "cube", "scale": 0.2, "color": [0, 0, 1, 1] } },
    "config": { "useDeviceCamera": false, "placeables": [
        { "prefab": "Crate", "info": { "title": "A <b>crate</i>" } },
        { "displayName": "Hanging", "prefab": "Crate", "placeOn": "Wall" } ] } })";

/// In the middle of the screen, where the HUD has nothing.
int CountYellow(const Image& picture, float fromHeight, float toHeight) {
    // Heights are shares of the picture counted from the bottom, so the ring at the crate's foot
    // has smaller values than the label above it.
    int count = 0;
    for (int y = ToInt(fromHeight * picture.height); y < ToInt(toHeight * picture.height); ++y) {
        for (int x = picture.width * 2 / 5; x < picture.width * 3 / 5; ++x) {
            const Color32 pixel = picture.At(x, y);
            if (pixel.r > 150 && pixel.g > 120 && pixel.b < 60) ++count;
        }
    }
    return count;
}

TEST(DesktopPicture, TheGridHasHalfMetreCellsAndItsButtonHidesFloorAndWall) {
    TestApp app(CrateScene);
    const Color sky = Camera::Main()->backgroundColor;
    // The line runs at x = 0.5, and 4 mm beside its middle is still on it. The z of 0.25 is the
    // middle of a cell, away from the crossing lines.
    const Vector3 onLine{0.504f, 0.0f, 0.25f};
    const Vector3 inCell{0.25f, 0.0f, 0.25f};
    const Vector3 onWall{0.25f, 0.25f, 2.0f};

    const Image shown = app.Picture();
    EXPECT_GT(PixelOf(shown, onLine).r, PixelOf(shown, inCell).r + 40);
    EXPECT_THAT(PixelOf(shown, inCell), Not(IsColor(sky)));
    EXPECT_GT(PixelOf(shown, onWall).b, PixelOf(shown, inCell).b) << "the wall tints the floor behind it once more";

    app.Play(R"(press "planes-button")");
    const Image hidden = app.Picture();
    for (const Vector3& point : {onLine, inCell, onWall}) EXPECT_THAT(PixelOf(hidden, point), IsColor(sky));
}

TEST(DesktopPicture, ASelectedObjectShowsItsRingAndOnRequestItsLabel) {
    TestApp app(CrateScene);
    // Places a crate without selecting it, so no ring may show yet.
    app.Play("tap 0.5 0.5");
    EXPECT_EQ(CountYellow(app.Picture(), 0.3f, 0.7f), 0);

    app.Play(R"(tap "Crate")");
    EXPECT_GT(CountYellow(app.Picture(), 0.3f, 0.5f), 100);
    // Selecting brings the ring alone. The label waits for its button.
    EXPECT_EQ(CountYellow(app.Picture(), 0.56f, 0.7f), 0);

    app.Play(R"(press "edit-label")");
    EXPECT_GT(CountYellow(app.Picture(), 0.56f, 0.7f), 30);
}

}  // namespace
}  // namespace omvira
