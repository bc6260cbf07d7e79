#pragma once

#include "ar/DepthBuffer.h"
#include "ar/Lens.h"
#include "ar/simulated/RoomShape.h"
#include "engine/math/Random.h"

namespace ar {

/// Measures a room as a phone does: coarsely, with noise that grows with the distance, and badly at edges.
class DepthSensor {
public:
    static constexpr Lens Optics{{160, 90}, {110.0f, 110.0f}, {80.0f, 45.0f}};
    static constexpr float MaxDepth = 6.0f;  ///< metres; a raw image has nothing beyond

    /// A reading of a surface that is `meters` away.
    static float Noisy(float meters, Random& random);

    void Measure(const RoomShape& shape, const Pose& sensorPose, DepthKind kind, Random random, DepthBuffer& image);

private:
    void Draw(const Face& face, const Pose& roomToSensor);
    void WriteRaw(Random& random, DepthBuffer& image) const;
    void WriteSmoothed(Random& random, DepthBuffer& image) const;
    [[nodiscard]] bool IsAtEdge(int x, int y) const;

    /// 1 / depth, which is linear across a face; 0 where there is none.
    std::vector<float> nearness;
};

}  // namespace ar
