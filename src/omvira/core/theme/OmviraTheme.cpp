/*
 * Answers which groups of theme assets are complete and lists the theme's fields by name. The
 * three checks are independent, so a theme can have everything for one feature and lack another's
 * assets. Each check is all or nothing: one missing entry makes it false.
 */
#include "omvira/core/theme/OmviraTheme.h"

#include "engine/authoring/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace omvira {

// Covers only the four basic materials, despite the name. Code that needs just one of them can
// test that one, as `GridQuad` does with the ground material.
bool OmviraTheme::HasAllMaterials() const {
    return groundMaterial && highlightMaterial && imageTargetMaterial && labelBackgroundMaterial;
}

// Shaders are tested as well as materials, so a full set of materials alone is not enough.
bool OmviraTheme::HasRoomScanAssets() const {
    return occluderMaterial && surfaceDepthMaterial && obstacleMaterial && obstacleEdgeMaterial && occluderShader &&
           surfaceDepthShader && obstacleShader;
}

bool OmviraTheme::HasModuleAssets() const {
    return visionMaterial && fillMaterial && depthClearMaterial && visionShader && fillShader && depthClearShader;
}

// A new theme member needs its own line here to be listed. The Has checks are separate and must be
// extended by hand.
void OmviraTheme::ListFields(Fields& fields) {
    fields("groundMaterial", groundMaterial);
    fields("highlightMaterial", highlightMaterial);
    fields("imageTargetMaterial", imageTargetMaterial);
    fields("labelBackgroundMaterial", labelBackgroundMaterial);
    fields("occluderMaterial", occluderMaterial);
    fields("surfaceDepthMaterial", surfaceDepthMaterial);
    fields("obstacleMaterial", obstacleMaterial);
    fields("obstacleEdgeMaterial", obstacleEdgeMaterial);
    fields("occluderShader", occluderShader);
    fields("surfaceDepthShader", surfaceDepthShader);
    fields("obstacleShader", obstacleShader);
    fields("visionMaterial", visionMaterial);
    fields("fillMaterial", fillMaterial);
    fields("visionShader", visionShader);
    fields("fillShader", fillShader);
    fields("depthClearMaterial", depthClearMaterial);
    fields("depthClearShader", depthClearShader);
    fields("labelFont", labelFont);
    fields("labelTitleColor", labelTitleColor);
    fields("labelTextColor", labelTextColor);
    fields("accentColor", accentColor);
    fields("gridLineColor", gridLineColor);
    fields("gridFillColor", gridFillColor);
}

}  // namespace omvira
