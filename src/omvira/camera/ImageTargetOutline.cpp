#include "omvira/camera/ImageTargetOutline.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/config/OmviraTheme.h"

namespace omvira::ImageTargetOutline {

LineRenderer& Create(SceneObject& anchor, const Vector2& size, const OmviraTheme* theme) {
    const Vector2 half = size * 0.5f;
    auto& line = SceneObject::Create("Image Outline", &anchor).AddComponent<LineRenderer>();
    line.points = {{-half.x, HeightAboveImage, -half.y},
                   {-half.x, HeightAboveImage, half.y},
                   {half.x, HeightAboveImage, half.y},
                   {half.x, HeightAboveImage, -half.y}};
    line.loop = true;
    line.width = LineWidth;
    if (theme) line.material = theme->highlightMaterial;
    return line;
}

}  // namespace omvira::ImageTargetOutline
