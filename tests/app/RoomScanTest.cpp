/*
 * Scans a simulated classroom, or a room given as JSON, by playing tour steps such as moves, taps
 * and button presses, and compares the result with the room the simulation is built from.
 * Classroom sets up the app with two placeables and gives access to the scanner, the placed
 * objects and the true room. The Expect helpers check one surface, piece of furniture or wall at a
 * time. Steps build on each other: the phone stays where the last move left it, and taps and drags
 * aim through that view.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/Machine.h"
#include "app/tour/Report.h"
#include "ar/simulated/SimulatedPhone.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/PlacedObjectRegistry.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/model/RoomModelBuilder.h"
#include "omvira/modules/FloorFinder.h"
#include "omvira/placement/ARPlaneSurfaces.h"
#include "omvira/placement/PlacementReticle.h"
#include "omvira/scan/MapFrame.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "omvira/scanner/RoomScanText.h"
#include "omvira/scanner/RoomScanner.h"
#include "support/ClassroomScan.h"
#include "support/Near.h"
#include "support/TestApp.h"
#include "support/WorldPixels.h"

namespace app {
namespace {

using namespace omvira;
using nlohmann::json;

constexpr Vector3 TableTop{1.248f, 0.74f, 1.674f};  ///< its middle, in the classroom
constexpr Vector3 FreeFloor{0.1f, 0.0f, 1.9f};
constexpr Vector2Int Portrait{360, 640};
constexpr Vector2Int Landscape{640, 360};

// The plain Crate goes on floors and furniture, while "Sign" is the same cube restricted to walls.
const std::string Crates = R"({
    "templates": { "Crate": { "primitive": "cube", "scale": 0.1 } },
    "config": { "placeables": [ { "prefab": "Crate" }, { "prefab": "Crate", "displayName": "Sign", "placeOn": "Wall" } ] } })";

struct Classroom : TestApp {
    explicit Classroom(const Vector2Int& size = Landscape) : TestApp(Crates, {.ar = "classroom", .size = size}) {}
    explicit Classroom(const std::string& room)
        : TestApp(Crates, {.ar = "room.json", .files = {{"room.json", room}}}) {}

    RoomScanner& Scanner() const { return *Manager().RoomScanner(); }
    // The cast to a reference throws if the app does not run on the simulated phone, so a wrong
    // setup fails the test at once.
    const ar::Room& Truth() { return dynamic_cast<ar::SimulatedPhone&>(*Application().Machine().arProvider).Truth(); }
    OmviraObject& Placed(int index) const { return *Manager().Registry().Objects().at(index); }
    // Turns both places into fractions of the screen as the camera sees them now, so both must be
    // in view. The drag moves the object on the screen, not straight to the point in space.
    void DragTo(const OmviraObject& object, const Vector3& point) {
        const Vector2 from = FractionOf(object.Object().Position());
        Play(fmt::format("drag {} {} {} {} 0.5", from.x, from.y, FractionOf(point).x, FractionOf(point).y));
    }

    /// Only a running scan can be reset, so this one looks at the ceiling.
    void ForgetScan() {
        // Resetting drops the old scan, and the ceiling offers no surface for a new one, so
        // finishing leaves no model. The phone still looks up afterwards, so callers must move it
        // before they tap or drag.
        Play(R"(move 0 1.4 0 30 -89 0.1
                press "Scan Room"
                press "scan-reset"
                press "Finish Scan"
                expect "No surfaces found.")");
    }

    json Report() {
        json report = json::parse(StateReport(Application()));
        // Leaves the markers out, so comparing two whole reports does not depend on them.
        report.erase("markers");
        return report;
    }
};

/// How far a point lies from the edge of the furniture's footprint, inside or out.
float OffEdge(const ar::Furniture& furniture, const Vector3& point) {
    // Moves the point into the furniture's own axes by undoing its position and yaw, so the
    // footprint becomes an upright rectangle around the origin.
    const Vector3 local = YawRotation(-furniture.yaw) * (point - AtHeight(furniture.position, 0.0f));
    const Vector2 beyond = glm::abs(XZ(local)) - XZ(furniture.size) * 0.5f;
    // Negative values lie inside, and the larger one belongs to the nearest edge. With half sizes
    // 0.7 and 0.4, the point (0.65, 0.1) gives -0.05 and -0.3, so it is 0.05 from the edge.
    return std::abs(std::max(beyond.x, beyond.y));
}

// Looks straight down on the middle of the furniture from 1.4 metres and checks the surface found
// there: its height, its area and its outline. A seat must be found too, but as blocked.
void ExpectTop(const RoomScanner& scanner, const ar::Furniture& furniture) {
    const auto hit = scanner.TryGetHit(Ray(AtHeight(furniture.position, 1.4f), -Axis::Up));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->blocked, furniture.kind == ar::FurnitureKind::Seat);
    EXPECT_NEAR(hit->pose.position.y, furniture.size.y, 0.01f);
    EXPECT_GT(scanner.Map().FindLevel(hit->levelId)->ShownArea(), 0.9f * furniture.size.x * furniture.size.z);

    const std::vector<Loop>& loops = scanner.Model().ShapeOf(hit->levelId)->loops;
    // A single loop means that the top is one piece without holes.
    ASSERT_EQ(loops.size(), 1u);
    for (const Vector2& corner : loops[0]) {
        // The outline is kept in the scan's own frame, so each corner goes to world coordinates
        // before it is measured against the furniture.
        EXPECT_LE(OffEdge(furniture, scanner.Frame().ToWorld(AtHeight(corner, 0.0f))), 0.1f);
    }
}

// Expects exactly one box of this kind at this place and height, so a piece of furniture found
// twice fails as well as a missing one.
void ExpectBox(const json& room, const ar::Furniture& furniture) {
    const auto isIt = [&](const json& box) {
        return box["kind"] == NameOf(furniture.kind) &&
               Distance(Vector2(box["position"][0], box["position"][2]), furniture.position) <= 0.1f &&
               std::abs(box["size"][1].get<float>() - furniture.size.y) <= 0.02f;
    };
    EXPECT_EQ(std::count_if(room["obstacles"].begin(), room["obstacles"].end(), isIt), 1) << room["obstacles"];
}

void ExpectWall(const json& room, const Vector2& from, const Vector2& to) {
    const auto isIt = [&](const json& wall) {
        Vector2 a(wall["a"][0], wall["a"][1]);
        Vector2 b(wall["b"][0], wall["b"][1]);
        // A wall may be reported from either end, so its ends are put in the order of the expected
        // ones before they are compared.
        if (Distance(a, from) > Distance(b, from)) std::swap(a, b);
        // The direction may be off by two degrees at most, beside the 0.1 metres allowed at each
        // end.
        return Distance(a, from) <= 0.1f && Distance(b, to) <= 0.1f &&
               Dot(Normalized(b - a), Normalized(to - from)) >= std::cos(2.0f * DegToRad);
    };
    EXPECT_EQ(std::count_if(room["walls"].begin(), room["walls"].end(), isIt), 1) << room["walls"];
}

class RoomScanOn : public testing::TestWithParam<Vector2Int> {};
INSTANTIATE_TEST_SUITE_P(, RoomScanOn, testing::Values(Landscape, Portrait),
                         [](const auto& size) { return size.param == Landscape ? "Landscape" : "Portrait"; });

TEST_P(RoomScanOn, FindsTheClassroomAsItIsAndPlacesOnlyWhereThereIsRoom) {
    Classroom app(GetParam());
    app.Play(ClassroomScan::Whole);
    const ar::Room& truth = app.Truth();
    const json room = app.Report()["room"];

    EXPECT_NEAR(room["floorHeight"].get<float>(), 0.0f, 0.01f);
    EXPECT_EQ(room["levels"].size(), 4u);
    EXPECT_EQ(FloorFinder::Find(&app.Manager(), 1.4f).source, FloorSource::Scan);
    // The yaw is folded into a quarter turn, so 20 and 110 degrees count as the same room.
    EXPECT_NEAR(Repeat(app.Scanner().RoomYaw(), 90.0f), 20.0f, 2.0f);
    for (const ar::Furniture& furniture : truth.furniture) {
        // The cupboard's front is as tall as a wall and is refused as one further down, so it is
        // not expected as a box with a top.
        if (furniture.kind == ar::FurnitureKind::Cupboard) continue;
        SCOPED_TRACE(furniture.size.y);
        ExpectTop(app.Scanner(), furniture);
        ExpectBox(room, furniture);
    }
    for (int i = 0; i < truth.WallCount(); ++i)
        ExpectWall(room, truth.corners[i], truth.corners[i] + truth.WallVector(i));

    app.TapAt(TableTop);
    EXPECT_THAT(app.Placed(0).Object().Position(), IsNear(TableTop, 0.04f));
    EXPECT_NEAR(app.Placed(0).Object().Position().y, TableTop.y, 0.01f);
    EXPECT_TRUE(app.Scanner().CoversWithDepth(&app.Placed(0)));

    // Each stance is a position, a yaw and a pitch, with positive pitch looking down. The tap in
    // the middle then hits what the phone looks at.
    const struct {
        const char* stance;
        std::string_view notice;
    } refusals[] = {{"0 1.4 0 -20 10", RoomScanText::WallThere},
                    {"0 1.4 0 91 24", RoomScanText::ObstacleThere},  // the seat
                    {"0 1.4 0 169 27", RoomScanText::WallThere},     // the cupboard, whose front is as tall as a wall
                    {"0 1.4 0 -20 -10", RoomScanText::NoScannedSurface}};
    for (const auto& [stance, notice] : refusals) {
        app.Play(fmt::format("move {} 0.1\ntap 0.5 0.5", stance));
        EXPECT_TRUE(app.Shows(notice)) << stance;
    }
    // Still only the crate on the table: none of the refused taps placed anything.
    EXPECT_EQ(app.Manager().Registry().Count(), 1);

    // The phone still looks at the wall between the first two corners, where a crate was just
    // refused. The sign belongs on walls and is accepted there.
    app.Play("press \"Sign\"\ntap 0.5 0.5");
    EXPECT_LT(WallSegment({truth.corners[0], truth.corners[1]}).DistanceTo(XZ(app.Placed(1).Object().Position())),
              0.1f);
}

TEST(RoomScan, LateDepthImagesDoNotTiltTheRoomWhileThePhoneNods) {
    Classroom app(Portrait);
    app.Play(ClassroomScan::Start);
    // Each nod swings between 10 and 50 degrees within a second. A depth image matched to a later
    // pose than its own would tilt the surfaces.
    for (int nod = 0; nod < 4; ++nod) app.Play("move 0.4 1.4 0.4 35 10 1\nmove 0.4 1.4 0.4 35 50 1");
    app.Play(ClassroomScan::Finish);

    EXPECT_EQ(app.Scanner().Progress().surfaceCount, 2);
    EXPECT_NEAR(app.Scanner().FloorHeight(), 0.0f, 0.01f);
    EXPECT_NEAR(app.Scanner().TryGetHit(Ray(TableTop + Axis::Up, -Axis::Up)).value().pose.position.y, TableTop.y,
                0.01f);
}

TEST(RoomScan, AdoptsWhatWasPlacedBeforeAndGivesTheSameReportOnEveryRun) {
    // One complete run in an app of its own, returning its report. The two reports at the end are
    // compared as whole JSON values without any tolerance, so anything that depends on timing or
    // chance would show.
    const auto run = [] {
        Classroom app;
        app.Play("move 0 1.4 0 20 25 1\nwait 3");
        app.TapAt(TableTop);
        app.TapAt(FreeFloor);
        EXPECT_FALSE(app.Placed(0).HasSurface());
        EXPECT_TRUE(app.Report()["room"].is_null());

        app.Play(ClassroomScan::Ahead + "wait 0.1");
        // Objects placed before the scan take over its surfaces once there is a model, and their
        // heights move to those of the scan.
        EXPECT_TRUE(app.Placed(0).HasSurface() && app.Placed(1).HasSurface());
        EXPECT_NEAR(app.Placed(0).Object().Position().y, TableTop.y, 0.01f);
        EXPECT_NEAR(app.Placed(1).Object().Position().y, app.Scanner().FloorHeight(), 1e-5f);
        EXPECT_THROW((void)app.Object("Anchor"), std::exception) << "their anchors are gone";
        return app.Report();
    };
    EXPECT_EQ(run(), run());
}

TEST(RoomScan, ADraggedObjectIsLoweredToItsNewSurfaceAlsoOnceTheScanIsForgotten) {
    // At the table's height but away from its middle, on a part that the scan ahead covers.
    constexpr Vector3 ScannedTop{1.1f, TableTop.y, 1.5f};
    Classroom app;
    app.Play(ClassroomScan::Ahead + "move 0 1.4 0 30 25 0.5");
    app.TapAt(FreeFloor);
    app.DragTo(app.Placed(0), ScannedTop);
    app.Play("press \"Lower\" 1");
    EXPECT_THAT(app.Placed(0).Object().Position(), IsNear(ScannedTop, 0.02f));

    app.ForgetScan();
    // Brings the floor back into view after the look at the ceiling, as the drag needs both ends
    // on the screen.
    app.Play("move 0 1.4 0 30 25 0.1");
    app.DragTo(app.Placed(0), FreeFloor);
    app.Play("press \"Lower\" 1");
    EXPECT_THAT(app.Placed(0).Object().Position(), IsNear(FreeFloor, 0.04f));
    EXPECT_FALSE(app.Placed(0).HasSurface());
}

TEST(RoomScan, TheReticleAndThePlanesGiveWayToTheScanUntilItIsForgotten) {
    // Faces a table away from the scanned part, and waits long enough for the phone to find planes
    // there.
    const std::string lookAtUnscannedTable = "move 0 1.4 0 275 20 1\nwait 3";
    Classroom app;
    const auto& reticle = app.Find<PlacementReticle>();
    app.Play(ClassroomScan::Ahead + "move 0 1.4 0 0 45 0.5");
    EXPECT_TRUE(reticle.IsShown());
    EXPECT_NEAR(reticle.Object().Position().y, app.Scanner().FloorHeight() + 0.003f, 1e-4f);

    app.Play(lookAtUnscannedTable);
    // With a model in use, only scanned surfaces count, so the reticle stays hidden at a table
    // that the planes alone would offer.
    EXPECT_FALSE(reticle.IsShown());
    EXPECT_TRUE(app.Find<ARPlaneSurfaces>().IsSuppressed());

    app.ForgetScan();
    app.Play(lookAtUnscannedTable);
    EXPECT_TRUE(reticle.IsShown());
    EXPECT_FALSE(app.Find<ARPlaneSurfaces>().IsSuppressed());
}

TEST(RoomScan, ASceneCanTurnTheSearchForObstaclesOff) {
    for (const bool detects : {true, false}) {
        TestApp app(fmt::format(R"({{ "scanner": {{ "detectObstacles": {} }} }})", detects), {.ar = "classroom"});
        app.Play(ClassroomScan::Ahead);
        // Compares two booleans for being different: obstacles must be found exactly when the
        // search is on.
        EXPECT_NE(app.Find<RoomScanner>().Obstacles().empty(), detects);
    }
}

TEST(RoomScan, APhoneWithoutDepthScansOnTrackingPoints) {
    // Turning depth off leaves the scanner only tracking points, so heights are allowed 0.02
    // metres here instead of 0.01.
    Classroom app(std::string(R"({ "corners": [[-3, 3], [3, 3], [3, -2], [-3, -2]], "phone": { "depth": false },
                       "furniture": [{ "kind": "Table", "position": [1, 1.7], "size": [1.4, 0.74, 0.8] }] })"));
    app.Play(ClassroomScan::Start);
    EXPECT_TRUE(app.Shows(RoomScanText::LessPrecise));
    app.Play(ClassroomScan::LookAhead + "wait 2\nexpect \"(tracking points)\"" + ClassroomScan::Finish);

    EXPECT_NEAR(app.Scanner().FloorHeight(), 0.0f, 0.02f);
    app.TapAt({1.0f, 0.74f, 1.7f});
    EXPECT_NEAR(app.Placed(0).Object().Position().y, 0.74f, 0.02f);
}

TEST(RoomScan, AWarmPhoneSlowsDownAndAHotOneFinishes) {
    Classroom app;
    app.Play("device thermal 2" + ClassroomScan::Start + ClassroomScan::LookAhead);
    EXPECT_LE(app.Scanner().Map().FramesIntegrated(), 20) << "five seconds, at four frames each";

    // A hotter phone ends the scan by itself. The scan button shows again, and what was found so
    // far is kept as a model.
    app.Play("device thermal 3\nwait 5.2");
    EXPECT_TRUE(app.Shows(RoomScanText::PhoneHot) && app.Shows(RoomScanText::ScanButton));
    EXPECT_TRUE(app.Scanner().HasModel());
}

TEST(RoomScan, TheModelIsVerifiedAfterLostTrackingAPauseAndADrift) {
    Classroom app;
    app.Play(ClassroomScan::Ahead + "device tracking lost\nwait 1\ndevice tracking back\nwait 0.5");
    EXPECT_FALSE(app.Scanner().IsVerifying()) << "a short loss does not count";

    long matches = 0;
    for (const std::string trouble :
         {"device tracking lost\nwait 2\ndevice tracking back", "device pause 60", "device drift 0.3 0.05 0 5"}) {
        // The log keeps its earlier lines, so the expected count rises by one with each trouble.
        app.Play(trouble + "\nwait 3.5");
        EXPECT_EQ(app.Log().Count("Scan check: Matches"), ++matches) << trouble;
    }
    // The last drift raised the phone's world by 0.05 metres, and the verified model has followed.
    EXPECT_NEAR(app.Scanner().FloorHeight(), 0.05f, 0.01f);
}

TEST(RoomScan, ADriftThatThePhoneMissesShiftsTheModelOrAsksForANewScan) {
    Classroom app;
    // The drift happens while tracking is lost, so the phone itself does not report it. The check
    // that follows the loss has to notice it from the room, within the 3.5 seconds.
    const auto driftUnseen = [&](std::string_view drift) {
        app.Play(fmt::format("device tracking lost\nwait 2\ndevice drift {}\ndevice tracking back\nwait 3.5", drift));
    };
    app.Play(ClassroomScan::Ahead);
    app.TapAt(TableTop);
    app.Play("move 0.8 1.4 0.8 25 42 1");

    // A few centimetres in height are corrected by moving the model, and the crate on the table
    // moves with it.
    driftUnseen("0 0.04 0 0");
    EXPECT_EQ(app.Log().Count("cm off in height and was moved."), 1);
    EXPECT_NEAR(app.Scanner().FloorHeight(), 0.04f, 0.01f);
    EXPECT_NEAR(app.Placed(0).Object().Position().y, TableTop.y + 0.04f, 0.01f);
    EXPECT_TRUE(app.Scanner().Frame().HasFloorAnchor()) << "on the floor plane that was found anew";

    const float shiftedFloor = app.Scanner().FloorHeight();
    driftUnseen("0.8 0 0 0");
    EXPECT_TRUE(app.Shows(RoomScanText::ScanMoved)) << "the table is elsewhere";
    // Undoes the shift to the side but raises the world by 0.2 metres, too much to correct. The
    // count of 2 includes the failed check before.
    driftUnseen("-0.8 0.2 0 0");
    EXPECT_EQ(app.Log().Count("the model does not match the room."), 2) << "the floor is too far off";
    // A failed check leaves the model where it was.
    EXPECT_NEAR(app.Scanner().FloorHeight(), shiftedFloor, 1e-4f);

    // What the notice advises.
    app.Play(ClassroomScan::Start + "press \"scan-reset\"" + ClassroomScan::LookAhead + ClassroomScan::Finish);
    // The two height drifts add up: 0.04 and 0.2 metres.
    EXPECT_NEAR(app.Scanner().FloorHeight(), 0.24f, 0.01f);
    app.Play("device pause 5\nwait 3.5\nexpect-log \"Scan check: Matches\"");
}

TEST(RoomScan, SetFloorTakesTheSurfaceInTheMiddleAndResetStartsOver) {
    Classroom app;
    app.Play(ClassroomScan::Start + ClassroomScan::LookAhead + "move 0 1.4 0 37 -10 0.1\npress \"Set Floor\"");
    EXPECT_TRUE(app.Shows(RoomScanText::NoScannedSurface));
    // Looking 18 degrees down meets the table, so its top becomes the floor at 0.74 metres.
    app.Play("move 0 1.4 0 37 18 0.1\npress \"Set Floor\"");
    EXPECT_TRUE(app.Shows(RoomScanText::FloorSet));
    EXPECT_NEAR(app.Scanner().FloorHeight(), TableTop.y, 0.01f);

    app.Play("press \"scan-reset\"");
    EXPECT_TRUE(app.Shows(RoomScanText::ScanReset));
    // The scan goes on after the reset without being started again, and the floor is found at 0
    // once more, so the choice of the table is forgotten too.
    app.Play(ClassroomScan::LookAhead + ClassroomScan::Finish);
    EXPECT_NEAR(app.Scanner().FloorHeight(), 0.0f, 0.01f);
}

}  // namespace
}  // namespace app
