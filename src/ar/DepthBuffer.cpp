/*
 * Lays out depth and confidence with one shared row stride and hands them out as images that
 * borrow the buffer's bytes.
 */
#include "ar/DepthBuffer.h"

namespace ar {
namespace {

constexpr int RowAlignment = 64;  ///< pixels

}  // namespace

DepthBuffer::DepthBuffer(const Vector2Int& imageSize)
    : size(imageSize),
      stride((size.x + RowAlignment - 1) / RowAlignment * RowAlignment),
      depth(static_cast<std::size_t>(stride) * size.y * 2),
      confidence(static_cast<std::size_t>(stride) * size.y) {}

DepthImages DepthBuffer::Images(double timestamp) const {
    return {{size.x, size.y, PixelFormat::DepthMillimeters, depth, 2 * stride, 2, timestamp},
            {size.x, size.y, PixelFormat::OneByte, confidence, stride, 1, timestamp}};
}

}  // namespace ar
