// How `RoomSurfaceMap` turns a frame's points into votes for and against obstacles on its trusted floor.

#include "omvira/scan/ScanFrame.h"
#include "omvira/scan/map/DepthNoise.h"
#include "omvira/scan/map/GridRay.h"
#include "omvira/scan/map/RoomSurfaceMap.h"

namespace omvira {

namespace {

constexpr float ObstacleMinHeight = 0.08f;  ///< metres above the floor
constexpr float ObstacleMaxHeight = 2.0f;
constexpr float ObstacleMinSigmas = 3.0f;  ///< of depth noise above the floor
constexpr float LowObstacleHeight = 0.3f;  ///< a point lower than this counts only within `LowObstacleRange`
constexpr float LowObstacleRange = 2.5f;
constexpr float BodyRadius = 0.45f;  ///< metres around the user, who stands `BodyBehind` the camera
constexpr float BodyBehind = 0.2f;
constexpr int MaxObstacleRays = 1500;       ///< in a frame, roughly
constexpr int MaxRaySteps = 90;             ///< cells
constexpr float ObstacleRayMargin = 0.05f;  ///< metres under an obstacle's top at which a ray proves it gone

Vector2 BodyCenterOf(const ScanFrame& frame) {
    constexpr float MinHeadingSquared = 1e-6f;
    const Vector2 heading = XZ(frame.Rotation() * Axis::Forward);
    const bool hasHeading = LengthSquared(heading) > MinHeadingSquared;
    return XZ(frame.Origin()) - (hasHeading ? Normalized(heading) * BodyBehind : Vector2());
}

bool IsObstacleHeight(float aboveFloor, float distance) {
    const float lowest = std::max(ObstacleMinSigmas * DepthNoise::Sigma(distance), ObstacleMinHeight);
    const bool isLowAndFar = aboveFloor < LowObstacleHeight && distance > LowObstacleRange;
    return aboveFloor >= lowest && aboveFloor <= ObstacleMaxHeight && !isLowAndFar;
}

}  // namespace

void RoomSurfaceMap::UpdateObstacles(const ScanFrame& frame, float weight) {
    if (!detectObstacles || !floor.IsTrusted()) return;
    if (obstacleFloor != floor.Level()) {
        obstacles.Clear();
        volumes.clear();
        obstacleFloor = floor.Level();
    }
    if (floor.Height() >= frame.Origin().y) return;

    obstacles.BeginFrame(clock, weight);
    VoteObstacles(frame);
    obstacles.EndFrame();
}

void RoomSurfaceMap::VoteObstacles(const ScanFrame& frame) {
    const float floorHeight = floor.Height();
    const Vector2 body = BodyCenterOf(frame);
    const int rayStride = std::max(1, frame.Count() / MaxObstacleRays);
    const auto seeFloor = [&](int index) {
        obstacles.AddFloorSeen(points[index].cell);
        if (frame.ConfidenceAt(index) >= CarveConfidence && frame.AllowCarving() && index % rayStride == 0) {
            TraceOverObstacles(frame.Origin(), points[index].position, floorHeight);
        }
    };

    for (int i = 0; i < frame.Count(); ++i) {
        const Point& point = points[i];
        if (point.Is(Reflection)) seeFloor(i);
        if (!point.Is(Usable) || point.Is(Clipped)) continue;
        if (point.distance < MinHitRange || point.distance > MaxHitRange) continue;
        if (frame.ConfidenceAt(i) < MinConfidence) continue;

        const bool facesUp = point.Is(CanHit);
        const float tolerance = DepthNoise::HitTolerance(point.distance);
        const float aboveFloor = point.position.y - floorHeight;
        if (facesUp && std::abs(aboveFloor) <= tolerance) {
            seeFloor(i);
        } else if (IsObstacleHeight(aboveFloor, point.distance) &&
                   LengthSquared(XZ(point.position) - body) >= Square(BodyRadius) &&
                   !(facesUp && LiesOnTier(point.position.y, tolerance))) {
            obstacles.AddHit(point.cell, point.position.y);
        }
    }
}

/// The camera saw the floor at `end`, so nothing stands where the ray to it ran below an obstacle's top.
void RoomSurfaceMap::TraceOverObstacles(const Vector3& origin, const Vector3& end, float floorHeight) {
    const Vector2Int endCell = MapCells::CellOf(end);
    const auto heightAt = [&](float fraction) { return Lerp(origin.y, end.y, fraction); };
    GridRay walk = GridRay::Start(XZ(origin), XZ(end));
    for (int steps = 0; steps < MaxRaySteps; ++steps) {
        const auto step = walk.Next();
        if (!step || step->cell == endCell) return;
        const bool runsBelowTop = heightAt(step->exit) < obstacles.TopOf(step->cell) - ObstacleRayMargin;
        if (runsBelowTop && heightAt(step->enter) >= floorHeight + ObstacleMinHeight) obstacles.AddMiss(step->cell);
    }
}

}  // namespace omvira
