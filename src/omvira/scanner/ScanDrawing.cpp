/*
 * Holds the materials and settings for drawing the scanned room, and creates the view from them on
 * the first GetView. Setters store their value first, so it is kept for a view that comes later.
 * Grid size, visibility, occluders and obstacle materials also reach a view that exists, while
 * plane and depth materials wait for the next one. Materials still lacking at creation are made
 * from shaders, except those for planes, which are passed on as they are.
 */
#include "omvira/scanner/ScanDrawing.h"

#include <fmt/core.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/core/utility/RenderOrder.h"
#include "omvira/scanner/view/RoomSurfaceView.h"

namespace omvira {
namespace {

constexpr float ObstacleFillAlpha = 0.18f;
constexpr float ObstacleEdgeAlpha = 0.9f;

/// None when there is no such shader.
MaterialPtr CreateFallback(const ShaderPtr& themeShader, std::string_view shaderName, int renderQueue) {
    // The theme's own shader wins; the lookup by name is only for a theme without one.
    MaterialPtr material = Material::Create(themeShader ? themeShader : Shader::Find(shaderName));
    if (!material) {
        OmviraLog::Error(
            fmt::format("Shader '{}' is missing, so scanned surfaces draw without it. "
                        "Run Tools > Halvorn Omvira > Run Setup and build again.",
                        shaderName));
        return nullptr;
    }
    material->SetName(std::string(shaderName) + " (runtime)");
    material->SetRenderQueue(renderQueue);
    return material;
}

MaterialPtr CreateObstacleFallback(const OmviraTheme& theme, int renderQueue, float alpha, CullMode cull) {
    MaterialPtr material = CreateFallback(theme.obstacleShader, ScanDrawing::ObstacleShaderName, renderQueue);
    if (material) {
        // Only the accent's red, green and blue are used. Its alpha gives way to the caller's, so
        // fill and edge share a colour but differ in strength.
        material->SetColor({theme.accentColor.r, theme.accentColor.g, theme.accentColor.b, alpha});
        material->Set(Property::Cull, cull);
    }
    return material;
}

}  // namespace

ScanDrawing::ScanDrawing() {
    // Puts a default theme in place at once, because the fallback code follows `theme` without
    // testing it.
    SetTheme(nullptr);
}

ScanDrawing::~ScanDrawing() = default;

void ScanDrawing::SetTheme(std::shared_ptr<const OmviraTheme> value) {
    theme = value ? std::move(value) : std::make_shared<OmviraTheme>();
    // The theme's materials replace whatever was set before, even where the theme has none. A
    // host's own materials must therefore be set after the theme.
    SetDepthMaterials(theme->occluderMaterial, theme->surfaceDepthMaterial);
    SetObstacleMaterials(theme->obstacleMaterial, theme->obstacleEdgeMaterial);
}

void ScanDrawing::SetPlaneMaterials(MaterialPtr fill, MaterialPtr outline) {
    fillMaterial = std::move(fill);
    outlineMaterial = std::move(outline);
}

void ScanDrawing::SetDepthMaterials(MaterialPtr occluder, MaterialPtr surfaceDepth) {
    occluderMaterial = std::move(occluder);
    surfaceDepthMaterial = std::move(surfaceDepth);
}

void ScanDrawing::SetObstacleMaterials(MaterialPtr fill, MaterialPtr edge) {
    obstacleMaterial = std::move(fill);
    obstacleEdgeMaterial = std::move(edge);
    if (view) view->SetObstacleMaterials(obstacleMaterial, obstacleEdgeMaterial);
}

void ScanDrawing::SetGridCellSize(float meters) {
    // The clamped value is stored, so GridCellSize may return something other than what was asked
    // for.
    gridCellSize = Clamp(meters, OmviraConfig::MinGridCellSize, OmviraConfig::MaxGridCellSize);
    if (view) view->SetGridCellSize(gridCellSize);
}

void ScanDrawing::SetVisible(bool value) {
    visible = value;
    if (view) view->SetVisible(visible);
}

void ScanDrawing::SetOccludersEnabled(bool value) {
    occludersEnabled = value;
    if (view) view->SetRealWorldParts(occludersEnabled);
}

RoomSurfaceView& ScanDrawing::GetView(SceneObject& mapRoot, bool drawsObstacles) {
    // Later calls get the existing view, and both arguments are then ignored until Dispose.
    if (view) return *view;

    // Fallbacks must be made before the constructor below takes the materials. A part that is
    // switched off gets none, even if a material for it is set.
    CompleteDepthMaterials();
    view = std::make_unique<RoomSurfaceView>(&mapRoot, fillMaterial, outlineMaterial,
                                             useOccluders ? occluderMaterial : nullptr,
                                             steadySurfaceDepth ? surfaceDepthMaterial : nullptr);
    if (drawsObstacles) {
        CompleteObstacleMaterials();
        view->SetObstacleMaterials(obstacleMaterial, obstacleEdgeMaterial);
    }
    view->SetGridCellSize(gridCellSize);
    view->SetVisible(visible);
    view->SetRealWorldParts(occludersEnabled);
    return *view;
}

void ScanDrawing::Dispose() {
    // Only the view goes. Settings and materials stay, fallbacks included, so the next GetView can
    // build from them again.
    view.reset();
}

void ScanDrawing::CompleteDepthMaterials() {
    // The fallback is kept in the same member as a given material, so it is made once. If its
    // shader is missing the member stays empty, and the next view tries again.
    if (useOccluders && !occluderMaterial) {
        occluderMaterial = CreateFallback(theme->occluderShader, OccluderShaderName, RenderOrder::RoomOccluder);
    }
    if (steadySurfaceDepth && !surfaceDepthMaterial) {
        surfaceDepthMaterial =
            CreateFallback(theme->surfaceDepthShader, SurfaceDepthShaderName, RenderOrder::SurfaceDepth);
    }
}

void ScanDrawing::CompleteObstacleMaterials() {
    if (!obstacleMaterial) {
        obstacleMaterial = CreateObstacleFallback(*theme, RenderOrder::ObstacleFill, ObstacleFillAlpha, CullMode::Back);
    }
    if (!obstacleEdgeMaterial) {
        obstacleEdgeMaterial =
            CreateObstacleFallback(*theme, RenderOrder::ObstacleOutline, ObstacleEdgeAlpha, CullMode::Off);
    }
}

}  // namespace omvira
