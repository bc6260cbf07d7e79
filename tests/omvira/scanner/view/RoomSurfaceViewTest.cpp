/*
 * Checks how scanned levels, obstacles and walls become drawn parts under a root object. A level
 * is shown with its meshes, then placed, and a call of Keep names the levels that stay; the tests
 * call it before they look at the depth slots. The parts are found by name below the root and
 * judged by their renderers and materials.
 */
#include <numeric>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/Scene.h"
#include "omvira/model/obstacles/ObstacleMeshData.h"
#include "omvira/model/surfaces/SurfaceMeshData.h"
#include "omvira/scanner/view/RoomSurfaceView.h"
#include "support/Near.h"

namespace omvira {
namespace {

// Lies flat at height 0 and spans 1 m from the origin along x and z, so sizes and positions can be
// read straight off the bounds.
MeshData Square() {
    MeshData mesh;
    mesh.AppendQuad({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f});
    return mesh;
}

class ScannedRoomView : public testing::Test {
protected:
    static MaterialPtr MaterialOf(std::string_view shader) { return Material::Create(Shader::Find(shader)); }

    ScannedRoomView() {
        scene.Wake();
        view->SetObstacleMaterials(MaterialOf("Halvorn Omvira/Obstacle"), MaterialOf("Halvorn Omvira/Obstacle"));
    }

    void Show(int levelId, const LevelPlacement& placement) {
        view->Show(levelId, {.fill = Square(), .outline = Square(), .occluder = Square(), .steady = Square()});
        view->Place(levelId, placement);
    }

    // Keeps the levels 0 to count - 1 and drops the others; a count of 0 drops them all.
    void KeepFirst(int count) {
        std::vector<int> ids(count);
        std::iota(ids.begin(), ids.end(), 0);
        view->Keep(ids);
    }

    // The parts of a level lie below its own "Surface" object, those of obstacles and walls
    // directly below the root. A part must have been shown before, since a missing one is not
    // checked for.
    MeshRenderer& Part(int levelId, std::string_view name) {
        return *root.FindChild("Surface " + std::to_string(levelId))->FindChild(name)->GetComponent<MeshRenderer>();
    }

    MeshRenderer& Part(std::string_view name) { return *root.FindChild(name)->GetComponent<MeshRenderer>(); }

    // A renderer can be switched off in two ways, and either one hides the part.
    static bool Draws(const MeshRenderer& part) { return part.Enabled() && !part.forceOff; }

    // The order matters: the scene points to the shaders, the root is created in the scene, and
    // the view needs both. They are destroyed in reverse, the view first.
    ShaderLibrary shaders{OMVIRA_SOURCE_DIR "/assets/shaders"};
    Scene scene{{.shaders = &shaders}};
    SceneObject& root = SceneObject::Create("Root");
    // Optional, so that a test can end the view or build another one while the root lives on.
    std::optional<RoomSurfaceView> view{std::in_place,
                                        &root,
                                        MaterialOf("AR Plane Fill"),
                                        MaterialOf("AR Plane Outline"),
                                        MaterialOf("Halvorn Omvira/Occluder"),
                                        MaterialOf("Halvorn Omvira/Surface Depth")};
};

TEST_F(ScannedRoomView, TheFloorAndTheLargestLevelsGetTheDepthSlotsAndKeepThem) {
    // The floor gets a slot although its 0.1 m² is the smallest area. Nine levels compete for
    // eight slots, and among equal areas level 8 goes without.
    Show(0, {.isFloor = true, .area = 0.1f});
    for (int id = 1; id <= 8; ++id) Show(id, {.area = 1.0f});
    KeepFirst(9);
    for (int id = 0; id <= 8; ++id) EXPECT_EQ(view->HasDepthSlot(id), id < 8) << id;
    EXPECT_EQ(Part(7, "Depth Write").material->RenderQueue(), 1975);
    EXPECT_EQ(Part(7, "Fill").material->Get<float>("_MaxDepthBias"), RoomSurfaceView::SteadyBias);

    // The largest level pushes out level 7 and takes over its slot: its mark is drawn at 1973,
    // just before the 1975 at which level 7 wrote. Level 1 keeps its slot, six lower with three
    // queues each, at 1973 - 18 = 1955.
    Show(9, {.area = 5.0f});
    KeepFirst(10);
    EXPECT_EQ(Part(9, "Depth Mark").material->RenderQueue(), 1973);
    EXPECT_EQ(Part(1, "Depth Mark").material->RenderQueue(), 1955);
    EXPECT_FALSE(Draws(Part(7, "Depth Write")));
    // Levels without a slot share one fill material.
    EXPECT_EQ(Part(7, "Fill").material, Part(8, "Fill").material);

    // A level without meshes needs no slot, so level 7 gets one back.
    view->Show(1, {});
    KeepFirst(10);
    EXPECT_FALSE(view->HasDepthSlot(1));
    EXPECT_TRUE(view->HasDepthSlot(7));

    KeepFirst(0);
    scene.RunFrame(0.1);
    EXPECT_EQ(view->DepthSlotsUsed(), 0);
    EXPECT_TRUE(root.Children().empty());
}

TEST_F(ScannedRoomView, AnOccluderReachesFromJustUnderARaisedLevelToTheFloor) {
    Show(0, {.height = 0.7f, .floorHeight = 0.2f});
    ASSERT_TRUE(Draws(Part(0, "Occluder")));
    // The occluder starts 15 mm under the level, so that it does not cover the surface itself. One
    // unit down in its own space must land on the floor, which makes it 0.685 - 0.2 = 0.485 m
    // high.
    EXPECT_NEAR(Part(0, "Occluder").Object().Position().y, 0.685f, 1e-5f);
    EXPECT_NEAR(Part(0, "Occluder").Object().TransformPoint(-Axis::Up).y, 0.2f, 1e-5f);

    // No occluder for a level just 0.14 m above the floor, for one without a known floor height,
    // or for the floor itself.
    for (const LevelPlacement& without : {LevelPlacement{.height = 0.34f, .floorHeight = 0.2f},
                                          {.height = 0.7f},
                                          {.height = 0.7f, .floorHeight = 0.2f, .isFloor = true}}) {
        Show(0, without);
        EXPECT_FALSE(Draws(Part(0, "Occluder")));
    }
}

TEST_F(ScannedRoomView, AWholeFloorWritesItsDepthInAWindowThatFollowsTheCamera) {
    Show(0, {.isFloor = true, .wholeFloor = true});
    KeepFirst(1);
    const auto depthBounds = [&] { return Part(0, "Depth Write").WorldBounds(); };
    EXPECT_THAT(depthBounds().Size(), IsNear(Vector3(12.0f, 0.0f, 12.0f)));

    // The window is 12 m wide and stays put while the camera is within about 3.5 m of its centre.
    // At 3.4 m it has not moved; at 3.6 m it jumps to 4 m, so it does not creep along with each
    // step.
    view->SetCamera({3.4f, 1.0f, 0.0f});
    EXPECT_THAT(depthBounds().Center(), IsNear(Vector3(0.0f)));
    view->SetCamera({3.6f, 1.0f, 0.0f});
    EXPECT_THAT(depthBounds().Center(), IsNear(Vector3(4.0f, 0.0f, 0.0f)));

    // Without `wholeFloor` the depth comes from the scanned mesh again, here the square of 1 m.
    view->Place(0, {.isFloor = true});
    EXPECT_THAT(depthBounds().Size(), IsNear(Vector3(1.0f, 0.0f, 1.0f)));
}

TEST_F(ScannedRoomView, WhatIsSeenAndWhatHidesHaveASwitchEachThatAlsoHoldsForLaterParts) {
    const auto expectDrawn = [&](bool seen, bool hiding) {
        for (const char* name : {"Fill", "Outline"}) EXPECT_EQ(Draws(Part(0, name)), seen) << name;
        for (const char* name : {"Obstacle Fill", "Wall Outline"}) EXPECT_EQ(Draws(Part(name)), seen) << name;
        for (const char* name : {"Occluder", "Depth Mark"}) EXPECT_EQ(Draws(Part(0, name)), hiding) << name;
    };
    // Both switches are set before any part exists, so parts created later have to pick up their
    // state.
    view->SetVisible(false);
    view->SetRealWorldParts(false);
    Show(0, {.height = 0.7f, .floorHeight = 0.0f});
    view->ShowObstacles({Square(), Square()});
    view->ShowWalls({Square(), Square()}, 0.0f);
    KeepFirst(1);
    expectDrawn(false, false);

    view->SetRealWorldParts(true);
    expectDrawn(false, true);
    view->SetRealWorldParts(false);
    view->SetVisible(true);
    expectDrawn(true, false);

    view->Clear();
    EXPECT_FALSE(Draws(Part("Obstacle Fill")) || Draws(Part("Wall Outline")));
    view.reset();
    scene.RunFrame(0.1);
    EXPECT_TRUE(root.Children().empty());
}

TEST_F(ScannedRoomView, TheGridAndTheWallsFadeFollowTheRootEvenWhenItOnlyRises) {
    Show(0, {});
    view->ShowWalls({Square(), Square()}, 0.2f);
    root.SetWorldPose({{1.0f, 0.0f, 2.0f}, YawRotation(40.0f)});
    view->SetGridFrame(root, 50.0f);
    // The root's yaw of 40° and the given 50° add up to 90°, whose cosine 0 and sine 1 are the
    // last two values. The first two are the root's x and z.
    EXPECT_THAT(Part(0, "Fill").material->Get<Vector4>("_GridFrame"), IsNear(Vector4(1.0f, 2.0f, 0.0f, 1.0f)));

    // Only the height changes here, which the grid's four values do not contain. The walls must
    // still follow: 0.2 + 0.5 = 0.7 m.
    root.SetPosition({1.0f, 0.5f, 2.0f});
    view->SetGridFrame(root, 50.0f);
    EXPECT_NEAR(Part("Wall Fill").material->Get<float>("_FloorHeight"), 0.7f, 1e-5f);
}

TEST_F(ScannedRoomView, DoesWithoutAnyMaterialAndOutlivesItsRoot) {
    // Replaces the fixture's view, and with it the obstacle materials that were set there.
    view.emplace(&root, nullptr, nullptr, nullptr, nullptr);
    Show(0, {.isFloor = true, .wholeFloor = true});
    view->ShowObstacles({Square(), Square()});
    KeepFirst(1);
    EXPECT_FALSE(view->WantsOccluders() || view->HasDepthSlot(0) || Draws(Part(0, "Fill")));
    EXPECT_EQ(root.GetComponentsInChildren<MeshRenderer>().size(), 2u);

    // The root takes its children with it. The calls after that must not touch the destroyed
    // objects.
    root.Destroy();
    scene.RunFrame(0.1);
    Show(1, {});
    view->SetCamera({9.0f, 0.0f, 0.0f});
    view->SetVisible(false);
    EXPECT_EQ(view->LevelCount(), 1);
}

}  // namespace
}  // namespace omvira
