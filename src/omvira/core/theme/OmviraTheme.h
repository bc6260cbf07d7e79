#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The materials, shaders, font and colours of everything that the system draws. Any asset may be missing, and so may
/// the whole theme: each user then does without one feature.
struct OmviraTheme {
    /// Stands in for the accent and title colours where there is no theme.
    static constexpr Color FallbackAccent{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    MaterialPtr groundMaterial;
    MaterialPtr highlightMaterial;
    MaterialPtr imageTargetMaterial;
    MaterialPtr labelBackgroundMaterial;

    MaterialPtr occluderMaterial;
    MaterialPtr surfaceDepthMaterial;
    MaterialPtr obstacleMaterial;
    MaterialPtr obstacleEdgeMaterial;
    ShaderPtr occluderShader;
    ShaderPtr surfaceDepthShader;
    ShaderPtr obstacleShader;

    MaterialPtr visionMaterial;
    MaterialPtr fillMaterial;
    ShaderPtr visionShader;
    ShaderPtr fillShader;
    MaterialPtr depthClearMaterial;
    ShaderPtr depthClearShader;

    std::string labelFont;  ///< a font family; empty for the default one
    Color labelTitleColor{1.0f, 0.8f, 0.0f, 1.0f};
    Color labelTextColor = Colors::White;
    Color accentColor{1.0f, 0.8f, 0.0f, 1.0f};
    Color gridLineColor{1.0f, 1.0f, 1.0f, 0.55f};
    Color gridFillColor{0.1f, 0.25f, 0.55f, 0.25f};

    /// The ground, highlight, image-target and label-background materials.
    [[nodiscard]] bool HasAllMaterials() const;
    [[nodiscard]] bool HasRoomScanAssets() const;
    [[nodiscard]] bool HasModuleAssets() const;

    void ListFields(Fields& fields);
};

}  // namespace omvira
