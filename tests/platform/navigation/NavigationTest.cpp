/*
 * Builds small navigation meshes from a floor and boxes, sends walkers across them and checks
 * where they pass and stop. Build bakes the mesh, AddAgent sets a walker on it, and Walk runs the
 * woken scene frame by frame until no distance remains.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scene.h"
#include "platform/navigation/RecastNavigation.h"
#include "support/Near.h"

namespace platform {
namespace {

class Walking : public testing::Test {
protected:
    Walking() { scene.Wake(); }

    /// A floor of 8 m by 8 m at y = 0.3, with boxes cut out.
    NavMesh* Build(std::vector<NavBox> boxes) {
        // The slab is 0.02 m thick around y = 0.29, so its top lies at 0.3, the height given to
        // every start and destination.
        boxes.push_back({{{0, 0.29f, 0}}, {8, 0.02f, 8}, true});
        return NavMesh::TryBuild(SceneObject::Create("Floor"), boxes, Bounds::FromCenterAndSize({}, {9, 4, 9}), {});
    }

    static NavAgent& AddAgent(NavMesh& mesh, const Vector2& at) {
        NavAgent& agent = SceneObject::Create("Walker").AddComponent<NavAgent>();
        agent.Warp(mesh, AtHeight(at, 0.3f), {});
        return agent;
    }

    /// Every place that it passes before it stands again.
    std::vector<Vector3> Walk(NavAgent& agent, const Vector2& to) {
        std::vector<Vector3> way;
        agent.SetDestination(AtHeight(to, 0.3f));
        while (agent.RemainingDistance() > 0.0f && way.size() < 900) {
            scene.RunFrame(1.0 / 30.0);
            way.push_back(agent.Object().Position());
        }
        EXPECT_EQ(agent.RemainingDistance(), 0.0f) << "it still walks after 30 s";
        return way;
    }

    // The scene takes its address, so it is declared first and outlives the scene.
    RecastNavigation navigation;
    Scene scene{{.navigation = &navigation}};
};

}  // namespace

TEST_F(Walking, GoesRoundATurnedTableAndArrivesOnTheFloor) {
    const NavBox table{{{0, 0.67f, 0}, YawRotation(30)}, {2, 0.74f, 1}};
    const std::vector<Vector3> way = Walk(AddAgent(*Build({table}), {0, -3}), {0, 3});

    EXPECT_THAT(way.back(), IsNear(Vector3(0, 0.3f, 3), 0.06f));
    for (const Vector3& point : way) {
        // Measured in the table's own axes, from its half size of 1 by 0.5: a local point (0.3,
        // 0.7) gives (-0.7, 0.2), and the larger value, 0.2, is the clearance.
        const Vector2 beyondEdge = glm::abs(XZ(table.pose.InverseTransformPoint(point))) - XZ(table.size) * 0.5f;
        EXPECT_GT(std::max(beyondEdge.x, beyondEdge.y), 0.12f);
    }
}

TEST_F(Walking, EndsAtTheNearestPointWhenAWallOrAnotherWalkerIsInTheWay) {
    // The wall is wider than the floor, so no way leads round it, and its near face lies at z =
    // 0.925.
    NavMesh& mesh = *Build({{{{0, 1.5f, 1}}, {10, 2.4f, 0.15f}}});
    NavAgent& agent = AddAgent(mesh, {0, -3});
    EXPECT_THAT(Walk(agent, {0, 3}).back(), IsNear(Vector3(0, 0.3f, 0.65f), 0.15f));

    AddAgent(mesh, {2, -2});
    EXPECT_THAT(Walk(agent, {2, -2}).back(), IsNear(Vector3(2, 0.3f, -2), 0.7f));
}

TEST_F(Walking, NeedsRoomToStand) {
    // The box reaches 1.5 m to each side, so this search ends at its faces, where a walker does
    // not fit yet.
    EXPECT_FALSE(Build({{{{0, 1.3f, 0}}, {3, 2, 3}}})->Area().TryFindNearest({0, 0.3f, 0}, 1.5f));
    EXPECT_EQ(Build({{{{0, 1.3f, 0}}, {9, 2, 9}}}), nullptr);
}

}  // namespace platform
