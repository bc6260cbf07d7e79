/*
 * Describes the floor, obstacles and walls as boxes and builds a nav mesh from such boxes for a
 * walker of fixed size. Only the floor is marked walkable.
 */
#include "omvira/modules/story/StoryNavMesh.h"

#include "engine/navigation/NavMesh.h"

namespace omvira::StoryNavMesh {
namespace {

// In metres.
constexpr float FloorThickness = 0.02f;
constexpr float MinWallLength = 0.01f;
constexpr float MinWallHeight = 0.5f;
// Added to the whole size, so half falls on each side. A flat floor gets 2 m above it, enough for
// the 1.7 m walker.
constexpr Vector3 BoundsAllowance{1.0f, 4.0f, 1.0f};
constexpr WalkerBuild Walker{.radius = 0.25f, .height = 1.7f, .maxSlopeDegrees = 30.0f, .stepHeight = 0.2f};

NavBox WallBox(const WallSegment& wall) {
    // A wall from 0 to 0.3 m is raised to 0.5 and centred at 0.25, so it still starts at its
    // bottom. The rotation points z along the wall, hence the length as the z size.
    const float height = std::max(MinWallHeight, wall.top - wall.bottom);
    const Pose center{AtHeight(wall.Midpoint(), wall.bottom + height * 0.5f),
                      LookRotation(AtHeight(wall.Direction(), 0.0f))};
    return {center, {WallThickness, height, wall.Length()}};
}

}  // namespace

std::vector<NavBox> Sources(const Bounds& floor, std::span<const ObstacleVolume> obstacles,
                            std::span<const WallSegment> walls) {
    // Lowered by half its thickness, so the slab's top lies at the height of the floor's centre.
    std::vector<NavBox> boxes{{.pose = {floor.Center() + Axis::Down * (FloorThickness * 0.5f)},
                               .size = WithY(floor.Size(), FloorThickness),
                               .isWalkable = true}};
    for (const ObstacleVolume& obstacle : obstacles) {
        // The obstacle's position is taken as the middle of its base, while a box needs its
        // centre.
        const Vector3 center = obstacle.pose.position + Axis::Up * (obstacle.size.y * 0.5f);
        boxes.push_back({{center, obstacle.pose.rotation}, obstacle.size});
    }
    for (const WallSegment& wall : walls) {
        if (wall.Length() >= MinWallLength) boxes.push_back(WallBox(wall));
    }
    return boxes;
}

NavMesh* Build(SceneObject& host, std::span<const NavBox> sources, const Bounds& floor) {
    const Bounds bounds = Bounds::FromCenterAndSize(floor.Center(), floor.Size() + BoundsAllowance);
    return NavMesh::TryBuild(host, sources, bounds, Walker);
}

}  // namespace omvira::StoryNavMesh
