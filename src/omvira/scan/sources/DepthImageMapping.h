#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"
#include "omvira/Prelude.h"

namespace omvira {

/// One way to read the AR layer's display matrix as a map from the viewport to the depth image.
struct DepthImageMapping {
    static const std::array<DepthImageMapping, 4> Candidates;

    bool transposed = false;  ///< the viewport point is a column vector, not a row vector
    bool flipRows = false;    ///< the image's rows count from its other end

    /// In 0…1 over the image.
    [[nodiscard]] Vector2 ToTextureUv(const Vector2& viewport, const Matrix4x4& display) const;

    /// The reverse; none for a matrix that cannot be inverted.
    [[nodiscard]] std::optional<Vector2> TryGetViewport(const Vector2& uv, const Matrix4x4& display) const;

    /// The viewport rectangle that the whole image covers, which may reach beyond the screen.
    [[nodiscard]] std::optional<Rect> TryGetImageBounds(const Matrix4x4& display) const;

    /// None outside the image.
    [[nodiscard]] std::optional<Vector2Int> TryGetPixel(const Vector2& viewport, const Matrix4x4& display, int width,
                                                        int height) const;

    [[nodiscard]] std::string ToString() const;

    bool operator==(const DepthImageMapping&) const = default;
};

inline constexpr std::array<DepthImageMapping, 4> DepthImageMapping::Candidates{
    {{false, false}, {false, true}, {true, false}, {true, true}}};

}  // namespace omvira
