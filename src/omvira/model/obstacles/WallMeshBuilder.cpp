/*
 * Turns each wall into one upright quad for its face and four bars along its edges, the one at the
 * base wider; `Build` empties the output first, while `Add` only appends.
 */
#include "omvira/model/obstacles/WallMeshBuilder.h"

#include "omvira/scan/map/WallModel.h"

namespace omvira::WallMeshBuilder {
namespace {

constexpr float MinLength = 0.001f;  ///< metres

}  // namespace

void Build(std::span<const WallSegment> walls, ObstacleMeshData& output) {
    output.Clear();
    for (const WallSegment& wall : walls) Add(wall, output);
}

void Add(const WallSegment& wall, ObstacleMeshData& output) {
    const float top = std::min(wall.top, wall.bottom + WallModel::MaxDrawnHeight);
    // A wall with bottom 0 and top -0.1, or one shorter than 1 mm, leaves no quad and no bars.
    if (wall.bottom >= top || wall.Length() < MinLength) return;
    const Vector3 bottomA = AtHeight(wall.a, wall.bottom);
    const Vector3 bottomB = AtHeight(wall.b, wall.bottom);
    const Vector3 topA = AtHeight(wall.a, top);
    const Vector3 topB = AtHeight(wall.b, top);

    output.fill.AppendQuad(bottomA, topA, topB, bottomB);
    output.AddBar(bottomA, bottomB, BaseWidth);
    output.AddBar(topA, topB, EdgeWidth);
    output.AddBar(bottomA, topA, EdgeWidth);
    output.AddBar(bottomB, topB, EdgeWidth);
}

}  // namespace omvira::WallMeshBuilder
