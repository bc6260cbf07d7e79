/*
 * Converts between viewport points and depth image pixels through the display matrix. Both
 * directions start from `MapOf`, which hides how the matrix is laid out, so they stay inverse to
 * each other. Row flipping applies only when a pixel is picked, and does not affect uv
 * coordinates.
 */
#include "omvira/scan/sources/DepthImageMapping.h"

namespace omvira {

namespace {

constexpr float MinDeterminant = 1e-8f;
constexpr float MinImageExtent = 0.0001f;  ///< of the viewport

/// uv = perX · x + perY · y + offset
struct AffineMap {
    Vector2 perX;
    Vector2 perY;
    Vector2 offset;
};

// The offset is the third term, not the fourth: the matrix is used as a 3×3 one on (x, y, 1).
AffineMap MapOf(const Matrix4x4& display, bool transposed) {
    const auto term = [&](int i) { return transposed ? Vector2(display[i]) : Vector2(display[0][i], display[1][i]); };
    return {term(0), term(1), term(2)};
}

}  // namespace

Vector2 DepthImageMapping::ToTextureUv(const Vector2& viewport, const Matrix4x4& display) const {
    const AffineMap map = MapOf(display, transposed);
    return map.perX * viewport.x + map.perY * viewport.y + map.offset;
}

std::optional<Vector2> DepthImageMapping::TryGetViewport(const Vector2& uv, const Matrix4x4& display) const {
    const AffineMap map = MapOf(display, transposed);
    const float determinant = Cross(map.perX, map.perY);
    if (std::abs(determinant) < MinDeterminant) return std::nullopt;
    // Cramer's rule. With perX (0, 1), perY (−1, 0) and offset (1, 0), the determinant is 1, and
    // uv (0.75, 0.25) gives viewport (0.25, 0.25).
    const Vector2 viewport = Vector2(Cross(uv - map.offset, map.perY), Cross(map.perX, uv - map.offset)) / determinant;
    return IsFinite(viewport) ? std::optional(viewport) : std::nullopt;
}

std::optional<Rect> DepthImageMapping::TryGetImageBounds(const Matrix4x4& display) const {
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    // An affine map turns the image into a parallelogram, whose extremes lie at its corners, so
    // these four are enough.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const auto viewport = TryGetViewport(corner, display);
        if (!viewport) return std::nullopt;
        min = glm::min(min, *viewport);
        max = glm::max(max, *viewport);
    }
    const Rect bounds = Rect::FromMinMax(min, max);
    return bounds.width > MinImageExtent && bounds.height > MinImageExtent ? std::optional(bounds) : std::nullopt;
}

std::optional<Vector2Int> DepthImageMapping::TryGetPixel(const Vector2& viewport, const Matrix4x4& display, int width,
                                                         int height) const {
    const Vector2 size(width, height);
    const Vector2 inImage = ToTextureUv(viewport, display) * size;
    if (!Rect::FromMinMax({}, size).Contains(inImage)) return std::nullopt;
    // Truncation rounds down here, as the check above rules out negative values. With flipped rows
    // and a height of 192, row 0 becomes 191.
    const Vector2Int pixel(inImage);
    return Vector2Int(pixel.x, flipRows ? height - 1 - pixel.y : pixel.y);
}

std::string DepthImageMapping::ToString() const {
    return std::string(transposed ? "transposed" : "row-vector") + (flipRows ? ", rows flipped" : "");
}

}  // namespace omvira
