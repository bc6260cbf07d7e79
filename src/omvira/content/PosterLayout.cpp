/*
 * Plain size arithmetic, without state.
 */
#include "omvira/content/PosterLayout.h"

#include "omvira/core/utility/ObjectUtility.h"

namespace omvira::PosterLayout {

Vector3 QuadScale(const Vector2& imageSize, const Vector3& parentScale) {
    using ObjectUtility::SafeDivide;
    // The flat quad's y runs along the parent's z: 0.4 by 0.3 under a scale of (2, 1, 1) gives
    // (0.2, 0.3, 1).
    return {SafeDivide(imageSize.x, parentScale.x), SafeDivide(imageSize.y, parentScale.z), 1.0f};
}

Vector2 FitWidth(float width, int pixelWidth, int pixelHeight) {
    const Vector2 aspect = pixelWidth > 0 && pixelHeight > 0 ? Vector2(pixelWidth, pixelHeight) : Vector2(16.0f, 9.0f);
    return {width, width * aspect.y / aspect.x};
}

}  // namespace omvira::PosterLayout
