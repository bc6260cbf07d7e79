/*
 * Hands the four corners of an image to LineLoop, on a new child of the anchor.
 */
#include "omvira/camera/ImageTargetOutline.h"

#include "engine/scene/SceneObject.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/utility/LineLoop.h"

namespace omvira::ImageTargetOutline {

LineRenderer& Create(SceneObject& anchor, const Vector2& size, const OmviraTheme* theme) {
    const Vector2 half = size * 0.5f;
    // The corners go round the edge, since any other order would draw a diagonal. A size of 0.2 by
    // 0.1 gives x of ±0.1 and z of ±0.05.
    const std::vector<Vector3> corners{{-half.x, HeightAboveImage, -half.y},
                                       {-half.x, HeightAboveImage, half.y},
                                       {half.x, HeightAboveImage, half.y},
                                       {half.x, HeightAboveImage, -half.y}};
    return LineLoop::Add(SceneObject::Create("Image Outline", &anchor), corners, LineWidth,
                         theme ? theme->highlightMaterial : nullptr);
}

}  // namespace omvira::ImageTargetOutline
