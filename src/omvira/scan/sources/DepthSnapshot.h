#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Pose.h"
#include "omvira/Prelude.h"
#include "omvira/scan/sources/DepthPixels.h"

namespace omvira {

/// The scan's own copy of one depth image, which outlives the AR layer's, with the camera that took it.
class DepthSnapshot {
public:
    /// Clears `ready`. Fails, and keeps the old pixels, unless both images are whole and belong together.
    bool CopyFrom(const ar::CpuImage& depthImage, const ar::CpuImage& confidenceImage);

    /// From packed rows. Clears `ready`, and fails when either array is shorter than the size claims.
    bool CopyFrom(std::span<const std::uint16_t> millimeters, std::span<const std::uint8_t> confidences, int newWidth,
                  int newHeight);

    /// Frees the pixels.
    void Dispose();

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }

    /// 0 outside the image.
    [[nodiscard]] std::uint8_t ConfidenceAt(int x, int y) const {
        return Contains(x, y) ? confidence[x + y * width] : 0;
    }

    /// Along the camera's forward axis; 0 outside the image, without depth and below the confidence.
    [[nodiscard]] float MetersAt(int x, int y, std::uint8_t minConfidence) const {
        if (!Contains(x, y) || confidence[x + y * width] < minConfidence) return 0.0f;
        return static_cast<float>(depth[x + y * width]) * DepthPixels::MillimetersToMeters;
    }

    [[nodiscard]] float MetersNear(int x, int y, int radius, std::uint8_t minConfidence) const;

    /// The share of the pixels that have depth, and at least that confidence.
    [[nodiscard]] float ConfidentShare(std::uint8_t minConfidence) const;

    bool ready = false;  ///< it waits to be sampled
    Pose pose;           ///< in the world
    Matrix4x4 projection;
    Matrix4x4 display;
    double frameTime = 0.0;  ///< seconds
    double depthTime = 0.0;

private:
    [[nodiscard]] bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    void Resize(int newWidth, int newHeight);

    std::vector<std::uint16_t> depth;  ///< millimetres; 0 for none
    std::vector<std::uint8_t> confidence;
    int width = 0;
    int height = 0;
};

}  // namespace omvira
