/*
 * Checks a route of stops that are completed by finding images: its counting and banner text, the
 * arrows and labels put on a stop's content, and the arrow's mesh. The first two tests raise found
 * events for configured targets and read the texts and log that result. The next two call
 * RouteStopView::Attach on objects they create themselves, and use the fixture just for its
 * running app.
 */
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "omvira/camera/ImageTargetEvents.h"
#include "omvira/content/InfoLabel.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/modules/route/RouteArrowMesh.h"
#include "omvira/modules/route/RouteStopView.h"
#include "omvira/modules/route/RouteTracker.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

using testing::Contains;

class Route : public testing::Test {
protected:
    Route() { app.RunFrames(3); }

    // A name that matches no target raises nothing, so a misspelt one shows up as an unchanged
    // banner.
    void Find(const std::string& name) {
        for (const auto& item : app.Manager().Config().imageTargets) {
            if (item->name == name) ImageTargetEvents::RaiseFound(&*item, nullptr);
        }
    }

    // Three different orders (1, 3 and 7) make a route of 3, gaps and all. Two targets share order
    // 1 and count as one stop, and a routeStop without an order counts as none.
    TestApp app{R"({
        "config": { "imageTargets": [
            { "name": "Gym", "routeStop": { "order": 3, "nextHint": " the hall " } },
            { "name": "Door", "routeStop": { "order": 1, "arrow": "Straight" } },
            { "name": "Hall", "routeStop": { "order": 7, "nextHint": "the door", "arrow": "Back" } },
            { "name": "Side door", "routeStop": { "order": 1 } },
            { "name": "No stop", "routeStop": { "nextHint": "nowhere" } } ] },
        "objects": [ { "components": { "RouteTracker": {} } } ] })"};
};

TEST_F(Route, IsCompletedInAnyOrderAndAnnouncesEachStopOnce) {
    // Side door fills stop 1, so Door later changes the hint but leaves the count at 2. A stop
    // found again shows its own directions once more, and on completion "complete" takes the place
    // of Gym's hint.
    const std::pair<const char*, const char*> lineAfter[] = {
        {"No stop", "School Route · 0 / 3"},
        {"Hall", "School Route · 1 / 3 · Next: the door (turn around)"},
        {"Side door", "School Route · 2 / 3"},
        {"Door", "School Route · 2 / 3 · Next: straight on"},
        {"Hall", "School Route · 2 / 3 · Next: the door (turn around)"},
        {"Gym", "School Route · 3 / 3 · complete"},
        {"Gym", "School Route · 3 / 3 · complete"},
    };
    for (const auto& [image, line] : lineAfter) {
        Find(image);
        EXPECT_THAT(app.Texts(), Contains(line)) << image;
    }
    // Three stops are counted but two lines say "found": the stop that completes the route logs
    // the completion message instead.
    EXPECT_EQ(app.Log().Count(" found ("), 2);
    EXPECT_TRUE(app.HasLogged("Stop 7 found (1 / 3)."));
    EXPECT_EQ(app.Log().Count("Route complete! You found every stop."), 1);
}

TEST_F(Route, IsDeafWhileDisabledAndKeepsItsProgress) {
    auto& tracker = app.Find<RouteTracker>();
    Find("Gym");
    tracker.SetEnabled(false);
    Find("Door");
    EXPECT_FALSE(app.Shows("School Route"));

    tracker.SetEnabled(true);
    EXPECT_THAT(app.Texts(), Contains("School Route · 1 / 3 · Next: the hall"));
    // 1 is the order of Door, whose event came while the tracker was disabled and so was not
    // counted.
    EXPECT_EQ(tracker.Progress().FirstMissing(), 1);
}

TEST_F(Route, AnArrowPointsItsWayAtItsOwnSizeWhateverTheContentsScale) {
    const struct {
        RouteArrow arrow;
        float imageWidth;
        Vector3 tip;
    } cases[] = {
        {RouteArrow::Left, 0.6f, {-0.15f, 0.05f, 0.0f}},    {RouteArrow::Right, 0.1f, {0.04f, 0.05f, 0.0f}},
        {RouteArrow::Up, 0.4f, {0.0f, 0.05f, 0.1f}},        {RouteArrow::Down, 0.4f, {0.0f, 0.05f, -0.1f}},
        {RouteArrow::Straight, 0.4f, {0.0f, -0.05f, 0.0f}}, {RouteArrow::Back, 0.4f, {0.0f, 0.15f, 0.0f}},
    };
    // The arrow's centre sits 0.05 above the content, and its tip reaches a quarter of the image
    // width from there: 0.4 gives 0.1 and 0.6 gives 0.15. A width of 0.1 gives 0.04 and not 0.025,
    // so small images get a minimum size.
    for (const auto& [arrow, imageWidth, tip] : cases) {
        SceneObject& content = SceneObject::Create("Content");
        content.SetLocalScale({2.0f, 0.1f, 5.0f});
        const auto& view = RouteStopView::Attach(content, {.order = 1, .arrow = arrow}, Vector2(imageWidth), nullptr);
        EXPECT_THAT(view.Object().FindChild("Arrow")->TransformPoint({0.0f, 0.0f, 0.5f}), IsNear(tip));
    }
}

TEST_F(Route, AStopIsDecoratedOnceAndItsLabelComesAndGoesWithTheContent) {
    const auto labels = [](Lookup lookup) { return Scene::Current().FindAll<InfoLabel>(lookup).size(); };
    RouteStopView::Attach(SceneObject::Create("Without directions"), {.order = 1}, Vector2(0.2f), nullptr);
    EXPECT_EQ(labels(Lookup::IncludeInactive), 0U);

    SceneObject& content = SceneObject::Create("Content");
    const RouteStop stop{.order = 2, .nextHint = "upstairs"};
    RouteStopView::Attach(content, stop, Vector2(0.2f), nullptr);
    EXPECT_EQ(labels(Lookup::ActiveOnly), 1U);

    content.SetActive(false);
    // Attaching again while the content is hidden must neither show the label nor add a second
    // one, which the count of 1 below would reveal.
    RouteStopView::Attach(content, stop, Vector2(0.2f), nullptr);
    EXPECT_EQ(labels(Lookup::ActiveOnly), 0U);
    content.SetActive(true);
    EXPECT_EQ(labels(Lookup::ActiveOnly), 1U);

    content.Destroy();
    app.RunFrames(1);
    // Inactive labels are included, so one that was merely hidden would still be counted.
    EXPECT_EQ(labels(Lookup::IncludeInactive), 0U);

    // Content that is found while hidden gets its label hidden, until the content shows.
    SceneObject& hidden = SceneObject::Create("Hidden content");
    hidden.SetActive(false);
    RouteStopView::Attach(hidden, stop, Vector2(0.2f), nullptr);
    EXPECT_EQ(labels(Lookup::IncludeInactive), 1U);
    EXPECT_EQ(labels(Lookup::ActiveOnly), 0U);
    hidden.SetActive(true);
    EXPECT_EQ(labels(Lookup::ActiveOnly), 1U);
}

// Only a closed mesh whose faces all look outwards has its true volume as the sum over its triangles.
TEST(RouteArrowMesh, IsClosedAndFacesOutwards) {
    const MeshData& data = RouteArrowMesh::Shared()->Data();
    float volume = 0.0f;
    for (std::size_t i = 0; i < data.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t offset) { return data.vertices[data.triangles[i + offset]]; };
        // Each triangle adds the signed volume of its tetrahedron with the origin, so a face wound
        // the wrong way subtracts its share.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6.0f;
    }
    // The outline's area times the thickness: (0.1624 + 0.1428) * 0.08 = 0.024416.
    EXPECT_NEAR(volume, (0.28f * 0.58f + 0.34f * 0.42f) * 0.08f, 1e-6f);
}

}  // namespace
}  // namespace omvira
