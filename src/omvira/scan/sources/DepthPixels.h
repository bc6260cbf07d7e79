#pragma once

#include <cstdint>
#include <optional>

#include "ar/CpuImage.h"

namespace omvira {

/// The first positive depth that `metersAt(x, y)` gives in ever larger squares around a pixel, row by row; else 0.
template <class MetersAt>
float FirstDepthNear(int x, int y, int radius, MetersAt metersAt) {
    for (int reach = 0; reach <= radius; ++reach) {
        for (int row = y - reach; row <= y + reach; ++row) {
            for (int column = x - reach; column <= x + reach; ++column) {
                if (const float meters = metersAt(column, row); meters > 0.0f) return meters;
            }
        }
    }
    return 0.0f;
}

/// Reads depth and confidence straight from the AR layer's images. It borrows their bytes.
class DepthPixels {
public:
    static constexpr float MetersToMillimeters = 1000.0f;
    static constexpr float MillimetersToMeters = 0.001f;

    /// None unless the image holds depth, and all the bytes that its size and strides claim.
    /// A confidence image that is missing or does not fit is left out.
    static std::optional<DepthPixels> TryCreate(const ar::CpuImage& depthImage, const ar::CpuImage* confidenceImage,
                                                std::uint8_t minimumConfidence);

    /// Truncates, and saturates at 65535. Whatever is not above 0 gives 0.
    static std::uint16_t ToMillimeters(float meters);

    [[nodiscard]] int Width() const { return depth.width; }
    [[nodiscard]] int Height() const { return depth.height; }
    [[nodiscard]] bool HasConfidence() const { return confidence.has_value(); }

    /// 0 outside the image and where the confidence is too low.
    [[nodiscard]] float MetersAt(int x, int y) const;
    [[nodiscard]] float MetersNear(int x, int y, int radius) const;

    /// Unpacks a row into `Width` values each, whatever their confidence. Needs `HasConfidence`.
    void CopyRow(int y, std::uint16_t* millimeters, std::uint8_t* confidences) const;

private:
    DepthPixels() = default;

    ar::CpuImage depth;
    std::optional<ar::CpuImage> confidence;
    std::uint8_t minConfidence = 0;
};

}  // namespace omvira
