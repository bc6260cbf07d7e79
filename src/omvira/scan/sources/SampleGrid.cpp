/*
 * Spreads sample points over the screen and a limited margin past it, and thins the grid evenly
 * when it would hold too many.
 */
#include "omvira/scan/sources/SampleGrid.h"

namespace omvira {

SampleGrid SampleGrid::LayOutGrid(const Rect& imageBounds, float screenAspect) {
    const Rect bounds = Rect::FromMinMax(glm::clamp(imageBounds.Min(), -MaxBeyondScreen, 0.0f),
                                         glm::clamp(imageBounds.Max(), 1.0f, 1.0f + MaxBeyondScreen));
    const int nominalRows = Clamp(RoundToInt(screenAspect * Columns), 1, MaxRows);
    const Vector2 wanted = bounds.Size() * Vector2(Columns, nominalRows);
    // Both sides shrink by the same factor: 112 x 208 wanted cells give a scale of 0.524, and so
    // 58 x 109 = 6322 samples.
    const float scale = std::min(1.0f, std::sqrt(MaxSamples / std::max(wanted.x * wanted.y, 1.0f)));
    return {bounds, std::max(1, FloorToInt(wanted.x * scale)), std::max(1, FloorToInt(wanted.y * scale))};
}

}  // namespace omvira
