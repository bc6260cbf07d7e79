#pragma once

#include <span>

#include "omvira/model/obstacles/ObstacleMeshData.h"
#include "omvira/scan/map/ObstacleVolume.h"

/// Draws obstacle boxes as five faces, with no bottom, and a bar along each edge.
namespace omvira::ObstacleMeshBuilder {

inline constexpr float EdgeWidth = 0.01f;  ///< metres

/// Replaces `output`.
void Build(std::span<const ObstacleVolume> volumes, ObstacleMeshData& output);
void Add(const ObstacleVolume& volume, ObstacleMeshData& output);

}  // namespace omvira::ObstacleMeshBuilder
