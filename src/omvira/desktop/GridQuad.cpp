/*
 * Builds a quad that shows one grid cell repeated over its whole size. It works on a copy of the
 * ground material, so tiling and later tints stay with this quad.
 */
#include "omvira/desktop/GridQuad.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/utility/RenderOrder.h"
#include "omvira/desktop/GridTextureFactory.h"

namespace omvira::GridQuad {
namespace {

constexpr int CellPixels = 128;
constexpr int LinePixels = 2;

}  // namespace

MeshRenderer* TryCreate(SceneObject& parent, const Vector2& sizeMeters, const OmviraTheme* theme) {
    if (!theme || !theme->groundMaterial) return nullptr;

    MaterialPtr material = theme->groundMaterial->Copy(parent.Name());
    material->SetMainTexture(
        GridTextureFactory::Create(CellPixels, LinePixels, theme->gridLineColor, theme->gridFillColor));
    // One repeat for each cell: 10 m by 10 m with 0.5 m cells gives 20 by 20.
    material->SetTiling(sizeMeters / CellSizeMeters);
    // Places the grid after the camera image and before the room occluder.
    material->SetRenderQueue(RenderOrder::VirtualGround);

    MeshRenderer& quad = CreateQuad("Grid", &parent, std::move(material));
    quad.Object().SetLocalScale({sizeMeters, 1.0f});
    return &quad;
}

}  // namespace omvira::GridQuad
