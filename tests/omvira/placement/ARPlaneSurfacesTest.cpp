/*
 * Checks how detected planes are grouped into surfaces and how those surfaces are drawn. The
 * grouping tests work on bare footprints and need no scene. The component tests run a phone until
 * it has found planes, then read the renderers on the plane objects, since visibility, material
 * and grid overrides end up there.
 */
#include <gmock/gmock.h>

#include "ar/simulated/SimulatedPhone.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "omvira/placement/ARPlaneSurfaces.h"
#include "support/ArScene.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

/// One metre square, from `x` on.
PlaneFootprint Footprint(float height, float x, float area = 1.0f) {
    return {height, {x, 0.0f, 1.0f, 1.0f}, area};
}

TEST(PlaneGrouping, JoinsPlanesThatAgreeInHeightAndNearlyTouch) {
    // The second square begins at x = 1.05, a gap of 5 cm. With 4 cm between the heights the two
    // join; 6 cm of height or a 15 cm gap keeps them apart.
    EXPECT_TRUE(PlaneGrouping::IsSameSurface(Footprint(0.75f, 0.0f), Footprint(0.79f, 1.05f)));
    EXPECT_FALSE(PlaneGrouping::IsSameSurface(Footprint(0.75f, 0.0f), Footprint(0.81f, 1.05f)));
    EXPECT_FALSE(PlaneGrouping::IsSameSurface(Footprint(0.75f, 0.0f), Footprint(0.75f, 1.15f)));
}

TEST(PlaneGrouping, AChainIsOneSurfaceAtTheHeightOfItsLargestPlane) {
    PlaneGrouping grouping;
    // Planes 0 and 2 lie a metre apart and meet only through plane 3, which comes last. The group
    // keeps 0.7, the height of its 2 m² plane, not an average.
    grouping.Compute(std::array{Footprint(0.72f, 0.0f, 0.5f), Footprint(0.0f, 0.0f), Footprint(0.7f, 2.0f, 2.0f),
                                Footprint(0.71f, 1.0f)});
    EXPECT_EQ(grouping.GroupCount(), 2);
    EXPECT_EQ(grouping.GroupOf(2), 0);
    EXPECT_EQ(grouping.HeightOf(0), 0.7f);
}

TEST(PlaneGrouping, OnlyTheEightLargestSurfacesGetStencilBits) {
    std::vector<PlaneFootprint> planes;
    // The index serves as the height, so no two planes join although their bounds coincide.
    for (const float area : {1, 9, 2, 8, 3, 7, 4, 6, 5, 5}) planes.push_back(Footprint(planes.size(), 0.0f, area));
    PlaneGrouping grouping;
    grouping.Compute(planes);

    std::vector<int> bits;
    for (int group = 0; group < grouping.GroupCount(); ++group) bits.push_back(grouping.StencilBitOf(group));
    // The rank by area picks the bit: 9 gets 1, 8 gets 2, down to 3 with 128. Areas 2 and 1 get
    // none, and of the two fives the earlier goes first.
    EXPECT_THAT(bits, testing::ElementsAre(0, 1, 0, 2, 128, 4, 64, 8, 16, 32));
}

TEST(PlaneFootprint, BoundsTheBoundaryInTheWorld) {
    // A yaw of 90 degrees takes local (x, z) to (z, -x): (1, 1) lands at (2, 1) and (3, 2) at (3,
    // -1), so the bounds must be taken after the turn.
    const Matrix4x4 toWorld = ComposeMatrix({1.0f, 0.7f, 2.0f}, YawRotation(90.0f), Vector3(1.0f));
    const auto footprint = PlaneFootprint::FromBoundary(toWorld, std::array{Vector2(1, 1), Vector2(3, 2)}, 1.0f);
    EXPECT_EQ(footprint.height, 0.7f);
    EXPECT_THAT(footprint.bounds.Min(), IsNear(Vector2(2.0f, -1.0f)));
    EXPECT_THAT(footprint.bounds.Max(), IsNear(Vector2(3.0f, 1.0f)));
    EXPECT_EQ(PlaneFootprint::FromBoundary(toWorld, {}, 0.0f).bounds, (Rect{1.0f, 2.0f, 0.0f, 0.0f}));
}

TEST(ARPlaneSurfaces, KeepsWhatIsSetBeforeItWakes) {
    ar::SimulatedPhone phone({.corners = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}});
    ar::ArScene ar(&phone);
    const auto shader = std::make_shared<Shader>();
    ar.rig.planes.planeTemplate.fill = Material::Create(shader);

    // An inactive object does not wake a component added to it, so both setters run before there
    // is a plane to act on.
    ar.rig.originObject.SetActive(false);
    auto& surfaces = ar.rig.originObject.AddComponent<ARPlaneSurfaces>();
    surfaces.SetVisible(false);
    surfaces.SetGridCellSize(0.05f);
    ar.rig.originObject.SetActive(true);
    ar.Run(3.0f);

    const auto& fill = *ar.rig.planes.Planes().at(0)->Object().GetComponent<MeshRenderer>();
    EXPECT_TRUE(fill.forceOff);
    EXPECT_EQ(fill.material, ar.rig.planes.planeTemplate.fill) << "it has no stencil to set";
    EXPECT_THAT(std::get<Vector4>(fill.overrides.Entries().at(0).value), IsNear(Vector4(10.0f, 10.0f, 0.0f, 0.0f)));
    EXPECT_EQ(surfaces.SurfaceCount(), 1);

    surfaces.SetGridCellSize(0.25f);
    EXPECT_TRUE(fill.overrides.Entries().empty());
}

TEST(ARPlaneSurfaces, ShowsLevelPlanesUnlessSuppressedAndWallsNever) {
    TestApp app("sandbox", {.ar = "classroom"});
    app.RunSeconds(4.0f);
    const std::vector<ar::Plane*>& planes = app.Find<ar::PlaneManager>().Planes();
    // Without a wall among the planes, the loop below would pass without testing one.
    ASSERT_FALSE(std::all_of(planes.begin(), planes.end(), std::mem_fn(&ar::Plane::IsHorizontal)));

    for (const bool isSuppressed : {true, false}) {
        app.Find<ARPlaneSurfaces>().SetSuppressed(isSuppressed);
        for (const ar::Plane* plane : planes) {
            EXPECT_EQ(plane->Object().GetComponent<MeshRenderer>()->forceOff, isSuppressed || !plane->IsHorizontal());
            EXPECT_EQ(plane->Object().GetComponent<LineRenderer>()->forceOff, isSuppressed || !plane->IsHorizontal());
        }
    }
}

}  // namespace
}  // namespace omvira
