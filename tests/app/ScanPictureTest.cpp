/*
 * Renders the simulated classroom at 640x360 and decides from the colour of single pixels what a
 * scanned table or a floor hides. Each test plays a tour, places a magenta sheet with a tap, then
 * moves the likewise magenta probe to points reckoned from where the sheet landed.
 */
#include <fmt/core.h>

#include "ar/Occlusion.h"
#include "engine/scene/SceneObject.h"
#include "omvira/scanner/RoomScanner.h"
#include "support/TestApp.h"
#include "support/WorldPixels.h"

namespace app {
namespace {

constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};
constexpr Vector3 Eye{0.0f, 1.4f, 0.0f};
constexpr Vector3 TableTop{1.248f, 0.74f, 1.674f};  ///< its middle, in the classroom

const std::string Sheets = R"({
    "templates": { "Sheet": { "primitive": "cube", "scale": [0.2, 0.001, 0.2], "color": [1, 0, 1, 1], "unlit": true } },
    "config": { "placeables": [ { "prefab": "Sheet" } ] },
    "objects": [ { "name": "Probe", "template": "Sheet", "position": [0, 9, 0] } ] })";

class ScanPicture : public testing::Test {
protected:
    /// Where it was placed.
    Vector3 PlaceSheetAt(const Vector3& point) {
        app.TapAt(point);
        app.RunSeconds(0.1f);
        return app.Object("Sheet").Position();
    }

    bool Shows(const Vector3& point) { return testing::Matches(IsColor(Magenta))(PixelOf(app.Picture(), point)); }

    // The sheet and the probe have the same colour, so the point has to lie clear of the sheet in
    // the picture, or the sheet itself would answer.
    bool ShowsProbeAt(const Vector3& point) {
        app.Object("Probe").SetPosition(point);
        return Shows(point);
    }

    TestApp app{Sheets, {.ar = "classroom", .size = {640, 360}}};
};

TEST_F(ScanPicture, AScannedTableHidesWhatIsBehindItAndDoesNotEatIntoWhatLiesOnIt) {
    app.Play(R"(move 0 1.4 0 20 50 1
                press "Scan Room"
                move 0.5 1.5 0.4 30 45 3
                move 1.2 1.5 0.4 10 40 3
                move 0 1.4 0 37 25 3
                press "Finish Scan")");
    const Vector3 sheet = PlaceSheetAt(TableTop + Vector3(0.2f, 0.0f, -0.2f));
    const Vector3 top = WithY(TableTop + Vector3(-0.25f, 0.0f, 0.1f), sheet.y);
    // On the line from the eye through the table top and 30% further: with the top at 0.74 the
    // probe drops 0.66 * 0.3, about 0.2 m under it, at the same pixel.
    const Vector3 behind = top + (top - Eye) * 0.3f;

    // Each frame has other noise.
    for (int frame = 0; frame < 3; ++frame) {
        app.RunFrames(3);
        EXPECT_TRUE(Shows(sheet));
        EXPECT_FALSE(ShowsProbeAt(behind));
        EXPECT_FALSE(ShowsProbeAt(top - Axis::Up * 0.01f)) << "only the steady depth is as exact";
    }

    // Depth goes off first and the scanned occluders after it, so the last two probe checks tell
    // them apart.
    app.Find<ar::Occlusion>().SetEnabled(false);
    EXPECT_TRUE(Shows(sheet));
    EXPECT_FALSE(ShowsProbeAt(behind)) << "the occluder needs no depth image";
    app.Find<omvira::RoomScanner>().SetOccludersEnabled(false);
    EXPECT_TRUE(ShowsProbeAt(behind));
}

TEST_F(ScanPicture, WithoutAScanTheFloorIsExactOnlyAroundAPlacedObject) {
    app.Play("move 0 1.4 0 0 45 1\nwait 3");
    const Vector3 sheet = PlaceSheetAt({0.0f, 0.0f, 1.4f});
    EXPECT_TRUE(Shows(sheet));
    // The sheet reaches 0.1 m from its middle, so 0.18 m is beyond its edge and it is the floor
    // that hides the probe 1 cm below.
    EXPECT_FALSE(ShowsProbeAt(sheet + Vector3(0.18f, -0.01f, 0.0f)));
    EXPECT_TRUE(ShowsProbeAt(sheet + Vector3(0.5f, -0.01f, 0.0f)));
}

}  // namespace
}  // namespace app
