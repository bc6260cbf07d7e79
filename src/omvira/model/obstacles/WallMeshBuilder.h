#pragma once

#include <span>

#include "omvira/model/obstacles/ObstacleMeshData.h"
#include "omvira/scan/map/WallSegment.h"

/// Draws walls as upright quads framed by bars, no higher than `WallModel::MaxDrawnHeight`.
namespace omvira::WallMeshBuilder {

inline constexpr float BaseWidth = 0.02f;  ///< metres
inline constexpr float EdgeWidth = 0.01f;

/// Replaces `output`.
void Build(std::span<const WallSegment> walls, ObstacleMeshData& output);
void Add(const WallSegment& wall, ObstacleMeshData& output);

}  // namespace omvira::WallMeshBuilder
