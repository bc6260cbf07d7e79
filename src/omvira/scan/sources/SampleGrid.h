#pragma once

#include "engine/math/Rect.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The viewport points at which a depth image is sampled: about as dense whatever the image's resolution.
struct SampleGrid {
    static constexpr int Columns = 56;   ///< across the screen
    static constexpr int MaxRows = 104;  ///< over the screen's height
    static constexpr int MaxSamples = 6400;
    static constexpr float MaxBeyondScreen = 0.5f;  ///< of the viewport, past each edge

    /// Covers the screen, and what the image shows beyond it. `screenAspect` is the height over the width.
    static SampleGrid LayOutGrid(const Rect& imageBounds, float screenAspect);

    Rect bounds;
    int columns = 0;
    int rows = 0;

    /// The centre of a grid cell.
    [[nodiscard]] Vector2 ViewportOf(int column, int row) const {
        return bounds.Min() + bounds.Size() * (Vector2(column, row) + 0.5f) / Vector2(columns, rows);
    }

    bool operator==(const SampleGrid&) const = default;
};

}  // namespace omvira
