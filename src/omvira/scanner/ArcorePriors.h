#pragma once

#include <vector>

#include "ar/Forward.h"
#include "engine/math/Matrix.h"
#include "omvira/Prelude.h"

namespace omvira {

class RoomSurfaceMap;
class WallModel;

/// Tracked, and not taken over by a larger plane.
bool IsLivePlane(const ar::Plane& plane);
/// A live plane that faces up.
bool IsLiveSurface(const ar::Plane& plane);

namespace ArcorePlanePriors {

/// Replaces the map's prior cells with those under the planes that face up.
void Apply(const ar::PlaneManager& planeManager, RoomSurfaceMap& map, std::vector<Vector2>& polygonBuffer,
           const Matrix4x4& worldToMap = {});

}  // namespace ArcorePlanePriors

namespace ArcoreWallPriors {

/// Replaces the wall model's plane walls with the vertical planes.
void Apply(const ar::PlaneManager& planeManager, WallModel& walls, std::vector<Vector3>& outlineBuffer,
           const Matrix4x4& worldToMap);

}  // namespace ArcoreWallPriors
}  // namespace omvira
