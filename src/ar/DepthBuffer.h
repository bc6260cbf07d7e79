#pragma once

#include "ar/Provider.h"

namespace ar {

/// The pixels of a depth image and its confidence, top row first. The rows are padded, as a sensor's are.
class DepthBuffer {
public:
    explicit DepthBuffer(const Vector2Int& imageSize);

    /// 0 for none.
    [[nodiscard]] std::uint16_t Millimeters(int x, int y) const {
        const int at = 2 * (y * stride + x);
        return static_cast<std::uint16_t>(depth[at] | depth[at + 1] << 8);
    }

    void Set(int x, int y, std::uint16_t millimeters, std::uint8_t pixelConfidence) {
        const int at = y * stride + x;
        depth[2 * at] = static_cast<std::uint8_t>(millimeters);
        depth[2 * at + 1] = static_cast<std::uint8_t>(millimeters >> 8);
        confidence[at] = pixelConfidence;
    }

    [[nodiscard]] DepthImages Images(double timestamp) const;

private:
    Vector2Int size;
    int stride;  ///< pixels
    std::vector<std::uint8_t> depth;
    std::vector<std::uint8_t> confidence;
};

}  // namespace ar
