/*
 * Keeps depth and confidence as two packed arrays of equal length, in which pixel (x, y) lies at x
 * + y * width. Both copies clear `ready` first and resize only once their input has passed, so the
 * caller sets `ready` again after a success.
 */
#include "omvira/scan/sources/DepthSnapshot.h"

namespace omvira {

bool DepthSnapshot::CopyFrom(const ar::CpuImage& depthImage, const ar::CpuImage& confidenceImage) {
    ready = false;
    const auto pixels = DepthPixels::TryCreate(depthImage, &confidenceImage, 0);
    if (!pixels || !pixels->HasConfidence()) return false;

    Resize(pixels->Width(), pixels->Height());
    for (int y = 0; y < height; ++y) pixels->CopyRow(y, &depth[y * width], &confidence[y * width]);
    return true;
}

bool DepthSnapshot::CopyFrom(std::span<const std::uint16_t> millimeters, std::span<const std::uint8_t> confidences,
                             int newWidth, int newHeight) {
    ready = false;
    // Multiplied in 64 bits, because 50000 by 50000 would overflow an `int`. The signs are tested
    // separately, since two negative sizes give a positive count.
    const std::int64_t count = std::int64_t{newWidth} * newHeight;
    if (newWidth <= 0 || newHeight <= 0 || std::ssize(millimeters) < count || std::ssize(confidences) < count) {
        return false;
    }
    Resize(newWidth, newHeight);
    std::copy_n(millimeters.begin(), count, depth.begin());
    std::copy_n(confidences.begin(), count, confidence.begin());
    return true;
}

void DepthSnapshot::Dispose() {
    ready = false;
    Resize(0, 0);
    // Resizing to zero keeps the capacity, so the memory has to be given up separately.
    depth.shrink_to_fit();
    confidence.shrink_to_fit();
}

float DepthSnapshot::MetersNear(int x, int y, int radius, std::uint8_t minConfidence) const {
    return FirstDepthNear(x, y, radius, [&](int column, int row) { return MetersAt(column, row, minConfidence); });
}

float DepthSnapshot::ConfidentShare(std::uint8_t minConfidence) const {
    if (depth.empty()) return 0.0f;
    int count = 0;
    // Each comparison gives 0 or 1, so the sum needs no branch. Three matching pixels of four give
    // 0.75.
    for (std::size_t i = 0; i < depth.size(); ++i) count += int{depth[i] != 0} & int{confidence[i] >= minConfidence};
    return static_cast<float>(count) / static_cast<float>(depth.size());
}

void DepthSnapshot::Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    depth.resize(static_cast<std::size_t>(width) * height);
    confidence.resize(depth.size());
}

}  // namespace omvira
