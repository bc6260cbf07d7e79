#pragma once

#include <span>
#include <vector>

#include "engine/Forward.h"
#include "engine/navigation/Navigation.h"
#include "omvira/scan/map/ObstacleVolume.h"
#include "omvira/scan/map/WallSegment.h"

namespace engine {
class NavMesh;
}

/// The area on which a story's characters walk. Everything is in the world, and a floor is a box without height.
namespace omvira::StoryNavMesh {

inline constexpr float WallThickness = 0.15f;  ///< metres

/// The floor, with the obstacles and walls cut out.
std::vector<NavBox> Sources(const Bounds& floor, std::span<const ObstacleVolume> obstacles,
                            std::span<const WallSegment> walls);

/// Adds the mesh to `host`; none when there is nowhere to walk.
NavMesh* Build(SceneObject& host, std::span<const NavBox> sources, const Bounds& floor);

}  // namespace omvira::StoryNavMesh
