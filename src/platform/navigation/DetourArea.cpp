/*
 * Moves walkers over a finished Detour mesh. Targets and queried points are first brought onto the
 * mesh by Nearest, Advance moves the whole crowd, and StateOf reads back where a walker is and how
 * far he has to go. Walkers are named by their index in the crowd, which is to be used only
 * between TryAddWalker and RemoveWalker. Nearest relies on the mesh being a single tile.
 */
#include "platform/navigation/DetourArea.h"

#include <array>
#include <new>
#include <utility>

namespace platform {
namespace {

constexpr int MaxWalkers = 32;
// Of a path with more corners, only the way to the last one that fits is measured.
constexpr int MaxPathCorners = 64;

/// How far ahead a walker shuns others and the mesh's edge. Much longer, and he creeps towards a target on that edge.
constexpr float AvoidanceSeconds = 0.5f;

Vector3 ToVector(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

DetourArea::DetourArea(MeshPtr navMesh, const WalkerBuild& walkerBuild)
    : mesh(std::move(navMesh)), build(walkerBuild), crowd(std::make_unique<dtCrowd>()) {
    if (!crowd->init(MaxWalkers, build.radius, mesh.get())) throw std::bad_alloc();

    // Set 0 is the one the walkers use, since TryAddWalker leaves their avoidance type at zero.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.horizTime = AvoidanceSeconds;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<Vector3> DetourArea::TryFindNearest(const Vector3& point, float maxDistance) const {
    const Spot spot = Nearest(point);
    // Measured from the point as given, not from where Nearest moved it.
    return spot.polygon != 0 && Distance(spot.point, point) <= maxDistance ? std::optional(spot.point) : std::nullopt;
}

std::optional<int> DetourArea::TryAddWalker(const Vector3& position, const WalkerGait& gait) {
    dtCrowdAgentParams params{};
    params.radius = build.radius;
    params.height = build.height;
    params.maxSpeed = gait.speed;
    params.maxAcceleration = gait.acceleration;
    params.collisionQueryRange = build.radius * 8.0f;
    params.pathOptimizationRange = build.radius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;

    const int walker = crowd->addAgent(&position.x, &params);
    // The crowd answers with a negative index when all its places are taken.
    return walker >= 0 ? std::optional(walker) : std::nullopt;
}

void DetourArea::RemoveWalker(int walker) {
    crowd->removeAgent(walker);
}

void DetourArea::SetTarget(int walker, const std::optional<Vector3>& target) {
    // A target for which no polygon is found counts as none, and the walker stops.
    const Spot spot = target ? Nearest(*target) : Spot();
    if (spot.polygon != 0) {
        crowd->requestMoveTarget(walker, spot.polygon, &spot.point.x);
        return;
    }
    crowd->resetMoveTarget(walker);
    // Dropping the target leaves the velocity in place, so without this StateOf would still report
    // movement.
    std::fill_n(crowd->getEditableAgent(walker)->vel, 3, 0.0f);
}

WalkerState DetourArea::StateOf(int walker) const {
    const dtCrowdAgent& agent = *crowd->getAgent(walker);
    return {ToVector(agent.npos), ToVector(agent.vel), RemainingDistance(agent)};
}

void DetourArea::Advance(float seconds) {
    if (seconds > 0.0f) crowd->update(seconds, nullptr);
}

DetourArea::Spot DetourArea::Nearest(const Vector3& point) const {
    // The search walks over every tile position within its extents, so it starts inside the one tile.
    const dtMeshHeader& tile = *std::as_const(*mesh).getTile(0)->header;
    const Vector3 inside = glm::clamp(point, ToVector(tile.bmin), ToVector(tile.bmax));
    // Detour measures extents from the centre, so the tile's full size reaches every part of it
    // from any start inside.
    const Vector3 extents = ToVector(tile.bmax) - ToVector(tile.bmin);
    Spot spot;
    crowd->getNavMeshQuery()->findNearestPoly(&inside.x, &extents.x, crowd->getFilter(0), &spot.polygon, &spot.point.x);
    return spot;
}

float DetourArea::RemainingDistance(const dtCrowdAgent& agent) const {
    if (agent.targetState == DT_CROWDAGENT_TARGET_NONE || agent.targetState == DT_CROWDAGENT_TARGET_FAILED) return 0.0f;
    // The path is still being sought, and a 0 here would look like arrival.
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return Infinity;

    std::array<float, 3 * MaxPathCorners> corners{};
    int count = 0;
    crowd->getNavMeshQuery()->findStraightPath(agent.npos, agent.corridor.getTarget(), agent.corridor.getPath(),
                                               agent.corridor.getPathCount(), corners.data(), nullptr, nullptr, &count,
                                               MaxPathCorners);
    float distance = 0.0f;
    // The first corner is the walker's own position. Corners at (0,0,0), (3,0,0) and (3,0,4) give
    // 3 + 4 = 7.
    for (int i = 1; i < count; ++i) distance += Distance(ToVector(&corners[3 * i - 3]), ToVector(&corners[3 * i]));
    return distance;
}

}  // namespace platform
