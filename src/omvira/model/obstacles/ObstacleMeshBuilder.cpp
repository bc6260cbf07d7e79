/*
 * Turns each box into filled faces and edge bars, appended to one shared mesh; only `Build` clears
 * that mesh first.
 */
#include "omvira/model/obstacles/ObstacleMeshBuilder.h"

#include <array>

namespace omvira::ObstacleMeshBuilder {

void Build(std::span<const ObstacleVolume> volumes, ObstacleMeshData& output) {
    output.Clear();
    for (const ObstacleVolume& volume : volumes) Add(volume, output);
}

void Add(const ObstacleVolume& volume, ObstacleMeshData& output) {
    const Vector3 half = volume.size * 0.5f;
    const auto corner = [&](float x, float z) { return volume.pose.TransformPoint({x, 0.0f, z}); };
    // The pose marks the middle of the base, so the corners lie at height 0 and the top at the
    // full `size.y`.
    const std::array base{corner(-half.x, -half.z), corner(-half.x, half.z), corner(half.x, half.z),
                          corner(half.x, -half.z)};
    const Vector3 up = volume.pose.rotation * Vector3(0.0f, volume.size.y, 0.0f);

    output.fill.AppendQuad(base[0] + up, base[1] + up, base[2] + up, base[3] + up);
    for (size_t k = 0; k < base.size(); ++k) {
        const Vector3& a = base[k];
        const Vector3& b = base[(k + 1) % base.size()];
        // Starting from `b` makes the side face outwards, with the same winding as the top.
        output.fill.AppendQuad(b, b + up, a + up, a);
        output.AddBar(a, b, EdgeWidth);
        output.AddBar(a + up, b + up, EdgeWidth);
        // Only the upright at `a` is drawn, since the one at `b` belongs to the next side.
        output.AddBar(a, a + up, EdgeWidth);
    }
}

}  // namespace omvira::ObstacleMeshBuilder
