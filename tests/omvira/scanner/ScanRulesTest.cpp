/*
 * Checks the scanner's rules one at a time with hand-fed numbers: pacing, thermal status, the
 * verdict on an old model, the floor's depth error and the wording of texts. Time is mostly passed
 * in as an argument, so half a minute of scanning costs a few calls. The verifier tests share a
 * fixture that holds a known map and a frame; they fill the frame with patches of points and then
 * ask for a verdict, which also empties it for the next case.
 */
#include "app/LogRecorder.h"
#include "ar/simulated/SimulatedAndroid.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "omvira/scan/ScanFrame.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "omvira/scanner/DepthResiduals.h"
#include "omvira/scanner/RoomScanText.h"
#include "omvira/scanner/ScanDiagnostics.h"
#include "omvira/scanner/ScanPacing.h"
#include "omvira/scanner/ScanVerifier.h"
#include "omvira/scanner/ThermalStatus.h"
#include "support/LevelCells.h"
#include "support/Near.h"

namespace omvira {
namespace {

TEST(ScanPacing, SlowsDownAtOnceAndRecoversAfterFiveGoodSecondsInARow) {
    ScanPacing pacing;
    // The arguments are the frame's length in seconds, the scan's cost in milliseconds and the
    // current time in seconds. A first frame of 45 ms has nothing to be smoothed with, so it slows
    // the pace at once.
    pacing.NoteFrame(0.045f, 0.0f, 0.0f);
    EXPECT_EQ(pacing.Interval(), ScanPacing::SlowInterval);

    pacing.Reset();
    pacing.NoteFrame(0.03f, 0.0f, 0.0f);
    pacing.NoteFrame(0.06f, 6.0f, 0.0f);
    EXPECT_FALSE(pacing.IsSlow()) << "one long frame is smoothed away";
    pacing.NoteFrame(0.03f, 7.0f, 0.0f);

    // The frame length stays at 30 ms, so the cost alone decides. A cost of 3.0 at 5 s is not good
    // enough and breaks the row begun at 1 s, which would have ended at 6 s. The new row starts at
    // 6 s and is complete at 6 + 5 = 11 s.
    const auto isSlowAfter = [&](float costMs, float now) {
        pacing.NoteFrame(0.03f, costMs, now);
        return pacing.IsSlow();
    };
    EXPECT_TRUE(isSlowAfter(2.9f, 1.0f));
    EXPECT_TRUE(isSlowAfter(3.0f, 5.0f));
    EXPECT_TRUE(isSlowAfter(2.9f, 6.0f));
    EXPECT_TRUE(isSlowAfter(2.9f, 10.9f));
    EXPECT_FALSE(isSlowAfter(2.9f, 11.0f));
}

TEST(ScanPacing, LooksCompleteOnceForEachStall) {
    ScanPacing pacing;
    // An area of 0.2 m² is too small to be complete even after 30 s. Growth from 5.0 to 5.2 does
    // not restart the clock, so the stall that began at 31 s is reported at 51 s and then not
    // again. Growth to 5.3 starts a new stall at 91 s, reported at 111 s.
    const struct {
        float area, now;
        bool isComplete;
    } steps[] = {{0.2f, 0.0f, false}, {0.2f, 30.0f, false}, {5.0f, 31.0f, false}, {5.2f, 50.0f, false},
                 {5.2f, 51.0f, true}, {5.2f, 90.0f, false}, {5.3f, 91.0f, false}, {5.3f, 111.0f, true}};
    for (const auto& step : steps) EXPECT_EQ(pacing.LooksComplete(step.area, step.now), step.isComplete) << step.now;
}

TEST(ThermalStatus, AnOldOrFailingAndroidIsAskedOnlyOnce) {
    // Answers 33 to any number it is asked for, so the API level is no obstacle and the failure
    // comes later, from the exception.
    struct BrokenAndroid final : AndroidBridge {
        int StaticInt(std::string_view, std::string_view) override { return 33; }
        std::unique_ptr<AndroidObject> StaticObject(std::string_view, std::string_view) override {
            throw std::runtime_error("no activity");
        }
    } broken;
    struct Phone final : Device {
        AndroidBridge* bridge = nullptr;
        AndroidBridge* Android() override { return bridge; }
    } phone;
    const Scene scene({.device = &phone});
    const app::LogRecorder log;
    ar::SimulatedAndroid android;
    android.SetThermalStatus(2);

    phone.bridge = &android;
    android.apiLevel = 28;
    ThermalStatus old;
    EXPECT_EQ(old.Read(), ThermalStatus::Unknown);
    // The first answer is kept: the same reader stays at Unknown although the level has now risen
    // to 29, while a new reader gets the 2.
    android.apiLevel = 29;
    EXPECT_EQ(old.Read(), ThermalStatus::Unknown);
    EXPECT_EQ(ThermalStatus().Read(), 2);

    phone.bridge = &broken;
    ThermalStatus failing;
    EXPECT_EQ(failing.Read(), ThermalStatus::Unknown);
    EXPECT_EQ(failing.Read(), ThermalStatus::Unknown);
    // Two reads leave one warning, so a phone that cannot answer does not fill the log.
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("cannot be read: no activity")));
}

/// A floor at 0 and a table top of 1 × 0.5 m at 0.7 m, with its corner at the origin.
class ScanVerifierTest : public testing::Test {
protected:
    ScanVerifierTest() {
        map.SetFloor(map.EnsureLevel(0.0f).Id());
        // Both calls of EnsureLevel(0.7f) must reach the same level, so that it ends up confirmed
        // and occupied.
        ConfirmArea(map.EnsureLevel(0.7f), 0.5f);
        ShowOccupied(map.EnsureLevel(0.7f));
        frame.Reset({0.0f, 1.5f, 0.0f}, true);
    }

    /// One point on each of 20 × 10 cells.
    void SeePatch(const Vector3& corner, std::uint8_t confidence = 255) {
        // The index runs along x first: point 45 falls on cell (5, 2). The points are spread out
        // because many on one spot would not count as a surface.
        for (int i = 0; i < 200; ++i) {
            frame.Add(corner + AtHeight(MapCells::CenterOf({i % 20, i / 20}), 0.0f), true, confidence);
        }
    }

    ScanVerifier::Result Verify() {
        verifier.Begin(map);
        verifier.Add(frame);
        // Empties the frame but keeps its origin, so that the next case does not see the points of
        // this one.
        frame.Reset(frame.Origin(), true);
        return verifier.Finish();
    }

    RoomSurfaceMap map;
    ScanFrame frame;
    ScanVerifier verifier;
};

TEST_F(ScanVerifierTest, JudgesByTheFloorsHeightAndTheTablesPlace) {
    // Up to 0.015 m the floor matches, 0.03 to 0.05 m is a shift, and 0.08 m means it moved. A
    // table 0.3 m aside still overlaps the old one by 0.7 of its 1 m and passes; at 0.5 m only
    // half is left. With the seen floor 1 m too low, only the table can speak: in place it gives
    // Unknown, displaced it gives Moved.
    const struct {
        float floorHeight, tableX;
        ScanVerdict verdict;
        float shift;
    } cases[] = {{0.015f, 0.0f, ScanVerdict::Matches, 0.015f}, {0.03f, 0.3f, ScanVerdict::Shifted, 0.03f},
                 {-0.05f, 0.0f, ScanVerdict::Shifted, -0.05f}, {0.08f, 0.0f, ScanVerdict::Moved, 0.08f},
                 {0.0f, 0.5f, ScanVerdict::Moved, 0.0f},       {0.4f, 0.0f, ScanVerdict::Moved, 0.0f},
                 {-1.0f, 0.0f, ScanVerdict::Unknown, 0.0f},    {-1.0f, 0.5f, ScanVerdict::Moved, 0.0f}};
    for (const auto& seen : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << seen.floorHeight << ", table " << seen.tableX);
        SeePatch({0.0f, seen.floorHeight, 1.0f});
        SeePatch({seen.tableX, 0.7f, 0.0f});
        const ScanVerifier::Result result = Verify();
        EXPECT_EQ(result.verdict, seen.verdict);
        EXPECT_NEAR(result.floorShift, seen.shift, 1e-3f);
    }
}

TEST_F(ScanVerifierTest, SkipsPointsThatAreFarUnsureRepeatedOrNotFinite) {
    // Each group lies 0.1 m above the floor, enough for Moved if it counted. The first is too far
    // away, the second too unsure, and the third is 200 copies of one point, so the verdict stays
    // Unknown.
    SeePatch({0.0f, 0.1f, 3.0f});
    SeePatch({0.0f, 0.1f, 1.0f}, 159);
    for (int i = 0; i < 200; ++i) frame.Add({0.0f, 0.1f, 1.0f}, true);
    EXPECT_EQ(Verify().verdict, ScanVerdict::Unknown);

    // A broken map frame spoils points that were sound when they entered.
    SeePatch({0.0f, 0.0f, 1.0f});
    frame.Transform(Matrix4x4(NotANumber));
    DepthResiduals residuals;
    residuals.Add(frame, 0.0f);
    EXPECT_EQ(residuals.ToLine(), DepthResiduals().ToLine());
    EXPECT_EQ(Verify().verdict, ScanVerdict::Unknown);
}

TEST(DepthResiduals, BinsTheFloorsErrorByDistance) {
    ScanFrame frame;
    frame.Reset({0.0f, 1.0f, 0.0f}, true);
    // Distance is measured from the origin 1 m up. The first two points are about 1 m away, with
    // errors of 1 and 3 cm: mean 2.0, spread 1.0. The third is about 2.2 m away and alone, so it
    // has no spread. The error of 0.2 m is too large to belong to the floor, and the last point
    // lies beyond 4.5 m.
    for (const Vector3& point : {Vector3(0.0f, 0.01f, 0.0f),
                                 {0.0f, 0.03f, 0.0f},
                                 {0.0f, -0.012f, 2.0f},
                                 {0.0f, 0.2f, 0.0f},
                                 {0.0f, 0.0f, 5.0f}}) {
        frame.Add(point, true);
    }
    frame.Add({0.0f, 0.1f, 0.0f}, false);

    DepthResiduals residuals;
    residuals.Add(frame, 0.0f);
    EXPECT_EQ(residuals.ToLine(), "0.5-1.5m +2.0±1.0cm (2) | 1.5-2.5m -1.2±-cm (1) | 2.5-3.5m - | 3.5-4.5m -");
}

TEST(RoomScanText, WordsProgressAndDiagnostics) {
    EXPECT_EQ(RoomScanText::Progress({}),
              "Scanning · 0 surfaces · 0.0 m² checked · point the phone at the floor near your feet (tracking points)");
    // One surface and one wall take the singular, two obstacles the plural, and 12.46 is rounded
    // to 12.5.
    const RoomScanProgress progress{true, 1, 4.0f, 12.46f, true, true, 2, 1};
    EXPECT_EQ(RoomScanText::Progress(progress), "Scanning · 1 surface · 12.5 m² checked · 2 obstacles · 1 wall");
    EXPECT_EQ(RoomScanText::Finished(progress), "Scan finished: 1 surface, 4.0 m².");

    // Values that are not known are NaN and print as a dash, as in `lag=-ms` and `floor=-`.
    const ScanDiagnostics diagnostics{.depthLagMs = NotANumber,
                                      .cameraHeight = 1.414f,
                                      .floorHeight = NotANumber,
                                      .floor = FloorState::Trusted,
                                      .floorFromPlane = true};
    EXPECT_EQ(diagnostics.ToLine(),
              "map=Checking depth=0x0 lag=-ms conf=0.00 cam=1.41 floor=-(Trusted,plane) plane=0.000 levels=0 "
              "slots=0/0 refl=0 deep=0 frames=0 cap=0.0 int=0.0 reb=0.0ms bg=? heat=0");
}

}  // namespace
}  // namespace omvira
