/*
 * Fills a room with water, smoke or piled objects and checks the level, the drawn geometry and the
 * HUD. FillWith builds a scene around the given RoomFill fields, and ScanAndPlace adds a scanned
 * classroom for the AR tests. LayerHeights reads the surfaces of water and smoke, while
 * InstancedDraws finds the pile, which is drawn as instances. The level rises with time after
 * Start or is set directly by slider and SetLevel, and the drawing follows it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "omvira/model/surfaces/SurfaceMeshData.h"
#include "omvira/modules/ModulePlacement.h"
#include "omvira/modules/fill/FillSurface.h"
#include "omvira/modules/fill/FillText.h"
#include "omvira/modules/fill/RoomFill.h"
#include "omvira/scanner/RoomScanner.h"
#include "support/ClassroomScan.h"
#include "support/TestApp.h"
#include "support/WiredSession.h"
#include "support/WorldPixels.h"

namespace omvira {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

const TestAppOptions InClassroom{.ar = "classroom", .size = {720, 1280}};

/// In AR the module stands beside the phone and is turned, so that its space differs from the world's.
std::string FillWith(std::string_view fields) {
    // Doubled braces are the JSON's own, and the single pair takes the fields. The Ball's position
    // and the raised cube in Post are there to show that a template's offset does not carry over
    // into the pile.
    return fmt::format(R"({{
        "config": {{ "useDeviceCamera": false, "showPlanesOnStart": false }},
        "templates": {{ "Ball": {{ "primitive": "sphere", "position": [3, 3, 3], "scale": 0.16 }}, "Nothing": {{}},
                        "Post": {{ "children": [ {{ "primitive": "cube", "position": [0, 2, 0], "scale": [0.1, 0.3, 0.1] }} ] }} }},
        "objects": [ {{ "name": "Fill", "children": [ {{ "name": "Start", "position": [1, 0, -0.5], "rotation": [0, 50, 0] }} ],
                        "components": {{ "ModulePlacement": {{ "startPoint": "Start" }}, "RoomFill": {{ {} }} }} }} ] }})",
                       fields);
}

/// Scans the classroom, and places the module again.
const RoomScanner& ScanAndPlace(TestApp& app) {
    // The scan has to come before the button, so that the module is placed with the floor and
    // obstacles already known. The returned scanner belongs to the app and must not outlive it.
    app.Play(ClassroomScan::Whole + R"(press "Fill: Move Here")");
    return *app.Manager().RoomScanner();
}

// An empty result means that no layer is there, as at level 0.
std::vector<float> LayerHeights(const RoomFill& fill) {
    std::vector<float> heights;
    for (const MeshRenderer* layer : fill.Object().GetComponentsInChildren<MeshRenderer>()) {
        heights.push_back(layer->Object().LocalPosition().y);
    }
    return heights;
}

std::vector<DrawItem> InstancedDraws() {
    std::vector<DrawItem> items = DrawList::Collect().items;
    std::erase_if(items, [](const DrawItem& item) { return item.instances.empty(); });
    return items;
}

TEST(FillText, NamesTheLevelInWholeCentimetres) {
    // The name is trimmed, and a blank one becomes "Level". Halves round to even: 12.5 gives 12,
    // 37.5 gives 38.
    EXPECT_EQ(FillText::Line(" Water ", 0.125f), "Water · 12 cm");
    EXPECT_EQ(FillText::Line(" ", 0.375f), "Level · 38 cm");
}

TEST(FillSurface, CoversTheAreasHolesAndWhatLiesInThem) {
    TestApp app("{}");
    // A 4 m square of floor with a hole, an island in that hole, and a hole that touches the square at its corner.
    const FillArea area = FillArea::FromWorld({{{0, 0}, {4, 0}, {4, 4}, {0, 4}},
                                               {{1, 1}, {1, 3}, {3, 3}, {3, 1}},
                                               {{1.5f, 1.5f}, {2.5f, 1.5f}, {2.5f, 2.5f}, {1.5f, 2.5f}},
                                               {{0, 4}, {0.5f, 3.5f}, {0, 3.5f}}},
                                              SceneObject::Create("Fill"));
    Mesh surface("Fill Surface");
    FillSurface::Build(area, surface);
    // The surface spans the full 4 by 4 m, whereas the area still subtracts the 4 m² hole and the
    // 0.125 m² corner triangle and adds back the 1 m² island, 12.875 m² in total.
    EXPECT_NEAR(SurfaceMeshData::AreaOf(surface.Data()), 16.0f, 1e-4f);
    EXPECT_NEAR(area.Area(), 16.0f - 4.0f + 1.0f - 0.125f, 1e-4f) << "the holes stay for the pile";
}

TEST(RoomFill, RisesOverItsDurationAndAnnouncesEachFillingOnce) {
    TestApp app(FillWith(R"("maxLevel": 0.8, "durationSeconds": 2, "fullMessage": " Brimful ")"));
    auto& fill = app.Find<RoomFill>();
    EXPECT_THAT(LayerHeights(fill), ElementsAre());

    // 0.8 m in 2 s is 0.4 m a second, so half a second gives 0.2 m.
    app.Play(R"(press "Start"
                wait 0.5)");
    EXPECT_THAT(LayerHeights(fill), ElementsAre(FloatNear(0.2f, 0.03f)));

    // Pressing the slider sets its middle, 40 cm, and stops the rise, since the level is unchanged
    // half a second later. Start goes on from there and needs 1 s for the rest.
    app.Play(R"(press "fill-level"
                wait 0.5
                expect "Water · 40 cm"
                press "Start"
                wait 1.5
                expect "Water · 80 cm"
                expect-not "Pause")");
    // The fill is already full, so a level beyond the maximum must not announce it again. The
    // bracket in the search text shows that the message was trimmed.
    fill.SetLevel(5.0f);
    EXPECT_EQ(app.Log().Count("] Brimful"), 1);

    // Start on a full room begins again from empty, and that new filling earns its own message.
    app.Play(R"(press "Start")");
    EXPECT_LT(fill.Level(), 0.05f);
    app.RunSeconds(2.5f);
    EXPECT_EQ(app.Log().Count("] Brimful"), 2);
}

TEST(RoomFill, WithoutADurationOnlyTheSliderSetsTheLevel) {
    TestApp app(FillWith(R"("durationSeconds": 0)"));
    // With a duration of 0 there is nothing to run, so Start never turns into Pause.
    app.Play(R"(press "Start"
                wait 0.2
                expect-not "Pause"
                expect "Water · 0 cm"
                press "fill-level"
                expect "Water · 50 cm")");
}

TEST(RoomFill, ShowsItsLineOnceItIsPlaced) {
    TestApp app(FillWith(""), InClassroom);
    app.Play(R"(wait 0.5
                expect "Start"
                expect-not "Water ·"
                wait 1
                expect "Water · 0 cm")");
}

TEST(RoomFill, SpreadsSmokeEvenlyOverTwelveLayersAtMost) {
    TestApp app(FillWith(R"("kind": "Smoke", "maxLevel": 5)"));
    auto& fill = app.Find<RoomFill>();
    fill.SetLevel(5.0f);
    // Layers lie 0.2 m apart, as the 0.6 m case shows. At that distance 5 m would need 25, so the
    // cap of twelve applies.
    EXPECT_EQ(LayerHeights(fill).size(), 12U);
    fill.SetLevel(0.6f);
    EXPECT_THAT(LayerHeights(fill), testing::Pointwise(FloatNear(1e-5f), {0.2f, 0.4f, 0.6f}));
    fill.SetLevel(0.0f);
    EXPECT_THAT(LayerHeights(fill), ElementsAre());
}

TEST(RoomFill, PiledObjectsHaveTheTemplatesSizeAndStandOnTheFloor) {
    const std::vector<std::pair<std::string, float>> heightsByTemplate{
        {R"("Ball")", 0.16f}, {R"("Post")", 0.3f}, {R"("Nothing")", 0.18f}, {"null", 0.18f}};
    for (const auto& [name, height] : heightsByTemplate) {
        TestApp app(FillWith(R"("kind": "Objects", "objectTemplate": )" + name));
        app.Find<RoomFill>().SetLevel(0.01f);
        // at(0) throws if nothing was drawn. Transforming the mesh's bounds by the first instance
        // gives the object's real extent in the world, which must start at the floor.
        const DrawItem draw = InstancedDraws().at(0);
        const Bounds object = draw.mesh->LocalBounds().Transformed(draw.localToWorld * draw.instances.front());
        EXPECT_NEAR(object.min.y, 0.0f, 1e-4f) << name;
        EXPECT_NEAR(object.max.y, height, 1e-4f) << name;
    }
}

TEST(RoomFill, DisabledAtAnyMomentItStopsAndLeavesTheHudAsItFoundIt) {
    TestApp app(FillWith(R"("enabled": false, "startWhenPlaced": true, "durationSeconds": 5)"));
    auto& fill = app.Find<RoomFill>();
    const std::vector<std::string> found = app.Texts();

    for (int round = 0; round < 2; ++round) {
        // The second round goes on from the level the first one left. The full metre takes 5 s, so
        // half a second adds 0.1 m.
        const float levelBefore = fill.Level();
        fill.SetEnabled(true);
        app.RunSeconds(0.5f);
        EXPECT_TRUE(app.Shows("Pause"));
        EXPECT_NEAR(fill.Level(), levelBefore + 0.1f, 0.01f);

        fill.SetEnabled(false);
        app.RunFrames(1);
        EXPECT_FALSE(fill.IsRunning());
        EXPECT_EQ(app.Texts(), found);
        // The slider has left the HUD, so there is nothing to press.
        EXPECT_ANY_THROW(app.Play(R"(press "fill-level")"));
    }
    // Disabling stops the rise but leaves the water standing.
    EXPECT_EQ(LayerHeights(fill).size(), 1U);
}

TEST(RoomFill, WaterCoversTheScannedFloorsOutlineAndStandsOverTheFurniture) {
    TestApp app(FillWith(R"("color": "#FF00FF")"), InClassroom);
    auto& fill = app.Find<RoomFill>();
    const std::vector<Loop> loops = ScanAndPlace(app).TryGetFloorOutline().value();
    fill.SetLevel(0.3f);
    // Without a scanned area the comparison with the scanner's outline below would mean nothing.
    ASSERT_TRUE(fill.Area()->IsScanned());

    // The scanner winds the floor's outline counter-clockwise, and the holes where it saw no floor the other way.
    std::vector<Loop> outline;
    std::copy_if(loops.begin(), loops.end(), std::back_inserter(outline),
                 [](const Loop& loop) { return PolygonMath::SignedArea(loop) > 0.0f; });
    ASSERT_LT(PolygonMath::Area(loops), PolygonMath::Area(outline) - 1.0f) << "no furniture's hole to fill";

    // The drawn triangles, in the world: all lie within the outline, and together they are as large.
    const MeshRenderer& water = *app.Object("Water Surface").GetComponent<MeshRenderer>();
    const MeshData& mesh = water.mesh->Data();
    float area = 0.0f;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        Loop triangle;
        for (std::size_t k = i; k < i + 3; ++k) {
            triangle.push_back(XZ(water.Object().TransformPoint(mesh.vertices[mesh.triangles[k]])));
        }
        area += PolygonMath::Area(triangle);
        // Slivers count towards the area, but their middle lies so close to an edge that rounding
        // could put it outside.
        if (PolygonMath::Area(triangle) < 1e-3f) continue;
        EXPECT_TRUE(PolygonMath::Contains(outline, (triangle[0] + triangle[1] + triangle[2]) / 3.0f));
    }
    EXPECT_NEAR(area, PolygonMath::Area(outline), 0.01f);
    EXPECT_NEAR(area, 30.0f, 2.0f) << "32.5 m², less a hand's width along the walls";

    // The water is magenta, so red and blue both stand well above green even where the room shines
    // through.
    const auto isWater = [](const Color32& pixel) { return std::min(pixel.r, pixel.b) - pixel.g > 120; };
    EXPECT_TRUE(isWater(PixelOf(app.Picture(), {0.7f, 0.3f, 0.9f})));

    // The large table's top is 0.74 m high: it hides the water just below it, and lies under the water above it.
    const Vector2 table{1.248f, 1.674f};
    fill.SetLevel(0.7f);
    EXPECT_FALSE(isWater(PixelOf(app.Picture(), AtHeight(table, 0.74f))));
    fill.SetLevel(0.8f);
    EXPECT_TRUE(isWater(PixelOf(app.Picture(), AtHeight(table, 0.8f))));
}

TEST(RoomFill, AFullPileIsTwoDrawsAndKeepsOutOfTheScannedObstacles) {
    // The scanned floor leaves most furniture out by itself, and the rectangle does not.
    TestApp app(
        FillWith(R"("kind": "Objects", "objectTemplate": "Ball", "useScannedFloor": false, "areaSize": [6, 6])"),
        InClassroom);
    const std::vector<ObstacleVolume> obstacles = ScanAndPlace(app).Obstacles();
    ASSERT_GE(obstacles.size(), 3U);
    app.Find<RoomFill>().SetLevel(1.0f);

    // The pile's limit of 1500 is reached here, and its instances are split over two draws.
    const std::vector<DrawItem> draws = InstancedDraws();
    ASSERT_EQ(draws.size(), 2U);
    EXPECT_EQ(draws[0].instances.size() + draws[1].instances.size(), 1500U);

    int inObstacles = 0;
    for (const DrawItem& draw : draws) {
        for (const Matrix4x4& instance : draw.instances) {
            // The transformed origin is the object's middle, and only that point is tested,
            // without a margin.
            const Vector3 middle = MultiplyPoint(draw.localToWorld * instance, {});
            for (const ObstacleVolume& obstacle : obstacles) inObstacles += obstacle.ContainsXZ(middle, 0.0f);
        }
    }
    EXPECT_EQ(inObstacles, 0);
}

using RoomFillWithoutShaders = WiredSession;

// The level still rises without a material, and the many frames of half a second must not repeat
// the warning.
TEST_F(RoomFillWithoutShaders, WarnsOnceAndDrawsNothing) {
    Start();
    SceneObject& object = SceneObject::Create("Fill");
    object.AddComponent<ModulePlacement>();
    auto& fill = object.AddComponent<RoomFill>();
    RunFrames();
    fill.Play();
    RunSeconds(0.5f);

    EXPECT_GT(fill.Level(), 0.0f);
    EXPECT_EQ(log.Count("no material for 'Halvorn Omvira/Fill'"), 1);
    EXPECT_FALSE(object.GetComponentInChildren<MeshRenderer>()->material);
}

}  // namespace
}  // namespace omvira
