/*
 * Draws small made-up rooms with the scan's own shaders and checks single pixels of the result.
 * The fixture places the camera, the helpers add real surfaces, which count as depth, and magenta
 * sheets, and At captures a new picture and reads the pixel where a world point appears.
 * RoomSurfaceView gets only the materials that a test is about and null for the others. Its
 * surfaces must be shown before the first capture that is to contain them.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "omvira/model/obstacles/ObstacleMeshData.h"
#include "omvira/model/surfaces/SurfaceMeshData.h"
#include "omvira/scanner/view/RoomSurfaceView.h"
#include "support/DrawnScene.h"

namespace omvira {
namespace {

constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};

MaterialPtr MaterialOf(std::string_view shader) {
    return Material::Create(Shader::Find(shader));
}

/// A level strip from `left` to `right` in x, and from 1 m to 3 m in z.
MeshData Strip(float left, float right, float height) {
    MeshData mesh;
    // The sight line to level 0 at z = 1.5 meets other heights at other depths: a strip at 0.15 m
    // at z = 1.5 * 0.85 = 1.275, one at -0.4 m at z = 1.5 * 1.4 = 2.1. A range from 1 to 3 m
    // covers them all.
    mesh.AppendQuad({left, height, 1.0f}, {left, height, 3.0f}, {right, height, 3.0f}, {right, height, 1.0f});
    return mesh;
}

/// The camera is 1 m above level 0, and looks down at the point 1.5 m ahead.
class ScanShaders : public testing::Test, protected platform::DrawnScene {
protected:
    ScanShaders() : DrawnScene({256, 256}) { camera.Object().SetWorldPose({Axis::Up, Euler(34.0f, 0.0f, 0.0f)}); }

    static void Add(const MeshData& data, MaterialPtr material) {
        SceneObject::Create("Shape").AddComponent<MeshRenderer>(std::make_shared<Mesh>("Shape", data), material);
    }

    /// Stands in for the environment depth.
    static void AddRealSurface(const MeshData& data) {
        const MaterialPtr material = MaterialOf("Halvorn Omvira/Occluder");
        // Queues draw in ascending order, so this depth is in place for whatever draws later to be
        // tested against.
        material->SetRenderQueue(RenderQueue::Background);
        Add(data, material);
    }

    static void AddVirtualSheet(const MeshData& data) {
        const MaterialPtr material = MaterialOf(Shader::Unlit);
        material->SetColor(Magenta);
        Add(data, material);
    }

    Color32 At(const Vector3& point) { return PixelOf(CaptureScreen(), point); }

    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(ScanShaders, SteadyDepthReplacesANoisySurfaceButNotWhatStandsInFrontOrLiesBeyond) {
    RoomSurfaceView view(&root, nullptr, nullptr, nullptr, MaterialOf("Halvorn Omvira/Surface Depth"));
    view.Show(0, {.steady = Strip(-2.0f, 2.0f, 0.0f)});
    view.Keep(std::array{0});

    // Heights are in metres, and the steady surface stays at 0 in all cases. With the raw depth
    // alone the first two would come out the other way round: 0.002 hides a sheet at 0, and -0.05
    // lets one at -0.015 through.
    struct Case {
        float realHeight;
        float sheetHeight;
        bool isSeen;
    };
    const Case cases[] = {
        {0.002f, 0.0f, true},      // noise does not eat into what lies on the surface,
        {-0.05f, -0.015f, false},  // nor let what is under it show through
        {0.15f, 0.0f, false},      // a real thing stands on it
        {-0.4f, -0.015f, true},    // the camera sees past its edge
    };
    for (const Case& item : cases) {
        AddRealSurface(Strip(-2.0f, 2.0f, item.realHeight));
        AddVirtualSheet(Strip(-2.0f, 2.0f, item.sheetHeight));
        EXPECT_THAT(At({0.0f, 0.0f, 1.5f}), IsColor(item.isSeen ? Magenta : Colors::Black)) << item.realHeight;
        for (MeshRenderer* shape : scene.FindAll<MeshRenderer>()) {
            // Only shapes without a parent are switched off, which are those of the case just
            // checked. The view was given the root and must stay for the next case.
            if (!shape->Object().Parent()) shape->SetEnabled(false);
        }
    }
}

TEST_F(ScanShaders, TheGridRunsAlongTheRoomsAxesFromTheFramesOrigin) {
    RoomSurfaceView view(&root, MaterialOf("AR Plane Fill"), nullptr, nullptr, nullptr);
    view.Show(0, {.fill = Strip(-2.0f, 2.0f, 0.0f)});
    SceneObject& frame = SceneObject::Create("Frame");
    frame.SetWorldPose({{0.1f, 0.0f, 1.2f}, YawRotation(10.0f)});
    view.SetGridFrame(frame, 20.0f);
    view.SetGridCellSize(0.5f);

    const auto brightness = [&](float x, float z) {
        // The frame's own 10 degrees and the 20 given to SetGridFrame add up to 30, so x and z
        // here run along the grid's lines.
        return At(frame.Position() + YawRotation(30.0f) * Vector3(x, 0.0f, z)).r;
    };
    // With cells of 0.5 m, x = 0 and z = 0.5 lie on lines, while (-0.25, 0.75) is the centre of a
    // cell, as far from any line as a point can be.
    EXPECT_GT(brightness(0.0f, 0.75f), 90);
    EXPECT_GT(brightness(-0.25f, 0.5f), 90);
    EXPECT_LT(brightness(-0.25f, 0.75f), 40);
}

TEST_F(ScanShaders, AWallFadesUpwardsFromItsFloorAndShowsFromBehind) {
    const MaterialPtr material = MaterialOf("Halvorn Omvira/Obstacle");
    material->SetColor(Colors::White);
    RoomSurfaceView view(&root, nullptr, nullptr, nullptr, nullptr);
    view.SetObstacleMaterials(material, nullptr);
    ObstacleMeshData wall;
    // The corners begin at the right and go up, the reverse of a quad seen from its front, so the
    // camera sees the back of this wall.
    wall.fill.AppendQuad({1.0f, -3.0f, 4.0f}, {1.0f, 1.0f, 4.0f}, {-1.0f, 1.0f, 4.0f}, {-1.0f, -3.0f, 4.0f});
    view.ShowWalls(wall, -2.0f);

    EXPECT_THAT(At({0.0f, -2.1f, 4.0f}), IsColor(Colors::White));
    EXPECT_THAT(At({0.0f, -0.8f, 4.0f}), IsColor({0.25f, 0.25f, 0.25f, 1.0f}, 8));
    EXPECT_THAT(At({0.0f, 0.45f, 4.0f}), IsColor(Colors::Black));
}

}  // namespace
}  // namespace omvira
