#pragma once

#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/DrawList.h"
#include "platform/Prelude.h"

namespace platform {

/// The built-in uniforms that all draws of the scene, or of the overlay, share. Colours are linear.
struct PassUniforms {
    static constexpr std::size_t MaxSuns = 4;  ///< as in `Lighting.glsl`
    static constexpr std::size_t MaxLamps = 8;

    /// The list must have a camera.
    static PassUniforms OfScene(const DrawList& list);
    static PassUniforms OfOverlay(const DrawList& list);

    /// To the program that is in use.
    void Upload(GLuint program) const;

    Matrix4x4 worldToView;
    Matrix4x4 projection;
    Vector3 cameraPosition;
    Vector2 screenSize;
    float seconds = 0.0f;

    Vector3 fogColor;
    float fogDensity = 0.0f;  ///< 0 without fog

    Vector3 ambient{1.0f};
    std::vector<Vector3> sunDirections;
    std::vector<Vector3> sunColors;
    std::vector<Vector4> lampPositions;
    std::vector<Vector4> lampCones;
    std::vector<Vector3> lampColors;
};

}  // namespace platform
