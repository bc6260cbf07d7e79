/*
 * Gathers the values that all draws of a pass share, and uploads them to a program. `OfScene`
 * takes them from the camera, the fog and the lights; `OfOverlay` has only a pixel projection, the
 * screen size and the time. Lights are chosen by distance and then padded, so the number of lamps
 * that reaches the shader is also the one its variant was compiled for. The arrays of a kind of
 * light run in parallel and must keep equal lengths.
 */
#include "platform/gl/PassUniforms.h"

#include <bit>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace platform {
namespace {

constexpr float SpotCoreShare = 0.7f;  ///< of a spot's angle, within which it has its full strength

Vector3 Linear(const Color& color) {
    return {SrgbToLinear(color.r), SrgbToLinear(color.g), SrgbToLinear(color.b)};
}

Vector4 Cone(const Light& light) {
    // Other lamps get a cone whose value is 1 in every direction.
    if (light.type != LightType::Spot) return {0.0f, 0.0f, 0.0f, 1.0f};
    const float halfAngle = 0.5f * light.spotAngle * DegToRad;
    const float edge = std::cos(halfAngle);
    // The lower limit prevents a division by zero when the angle is 0.
    const float fadeWidth = std::max(std::cos(halfAngle * SpotCoreShare) - edge, 1e-5f);
    // The dot product of xyz with the direction to the lamp, plus w, is 0 at the edge and 1 where
    // the core begins. For 60° the edge is cos 30° ≈ 0.866 and the core starts at cos 21° ≈ 0.934,
    // so the fade is about 0.068 wide; further in, the value exceeds 1.
    return Vector4(-light.Object().Forward(), -edge) / fadeWidth;
}

/// Of too many lamps, those nearest to the camera shine.
void AddLights(PassUniforms& pass, std::vector<const Light*> lights) {
    const auto distance = [&](const Light* light) { return Distance(light->Object().Position(), pass.cameraPosition); };
    // Sorts a copy, so the list keeps its order. Lights that are equally far stay in list order.
    std::stable_sort(lights.begin(), lights.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });

    for (const Light* light : lights) {
        // Dark lights are passed over before they can take a place from a shining one.
        if (light->intensity <= 0.0f) continue;
        const Vector3 color = Linear(light->color) * light->intensity;
        const bool isSun = light->type == LightType::Directional;
        if (isSun && pass.sunColors.size() < PassUniforms::MaxSuns) {
            pass.sunDirections.push_back(-light->Object().Forward());
            pass.sunColors.push_back(color);
        } else if (!isSun && light->range > 0.0f && pass.lampColors.size() < PassUniforms::MaxLamps) {
            // The squared distance times w is 1 at the end of the range: a range of 10 stores
            // 0.01.
            pass.lampPositions.emplace_back(light->Object().Position(), 1.0f / Square(light->range));
            pass.lampCones.push_back(Cone(*light));
            pass.lampColors.push_back(color);
        }
    }
}

/// Shaders loop over a fixed number of lights, which is faster. Dark ones fill up to one of a few such numbers.
void PadLights(PassUniforms& pass) {
    pass.sunDirections.resize(PassUniforms::MaxSuns);
    pass.sunColors.resize(PassUniforms::MaxSuns);

    // Rounds up to a power of two: 3 becomes 4, 5 becomes 8. Zero is handled apart, because
    // `bit_ceil` would make it 1.
    const std::size_t lamps = pass.lampColors.empty() ? 0 : std::bit_ceil(pass.lampColors.size());
    pass.lampPositions.resize(lamps);
    pass.lampCones.resize(lamps);
    pass.lampColors.resize(lamps);
}

template <class T>
const float* Floats(const T* values) {
    // Relies on the vector and matrix types being nothing but packed floats.
    return reinterpret_cast<const float*>(values);
}

}  // namespace

PassUniforms PassUniforms::OfScene(const DrawList& list) {
    const Fog& fog = list.environment.fog;
    // The list must have a camera here. Disabled fog becomes density 0, for which `ProgramFor`
    // leaves fog out.
    PassUniforms pass{.worldToView = list.camera->WorldToView(),
                      .projection = list.camera->Projection(),
                      .cameraPosition = list.camera->Object().Position(),
                      .screenSize = list.screenSize,
                      .seconds = list.seconds,
                      .fogColor = Linear(fog.color),
                      .fogDensity = fog.enabled ? fog.density : 0.0f,
                      .ambient = Linear(list.environment.ambient)};
    // Needs the camera position set above, and has to run before the padding, which would fill the
    // free places.
    AddLights(pass, list.lights);
    PadLights(pass);
    return pass;
}

PassUniforms PassUniforms::OfOverlay(const DrawList& list) {
    const Vector2 size = list.screenSize;
    // Maps pixels counted from the top left to clip space: at 800 × 600, (0, 0) goes to (−1, 1)
    // and (800, 600) to (1, −1).
    return {.projection = ComposeMatrix({-1.0f, 1.0f, 0.0f}, {}, {2.0f / size.x, -2.0f / size.y, 0.0f}),
            .screenSize = size,
            .seconds = list.seconds};
}

void PassUniforms::Upload(GLuint program) const {
    // A uniform that the program does not use has location −1, which GL ignores, so one list
    // serves every shader.
    const auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
    const Matrix4x4 worldToClip = projection * worldToView;
    glUniformMatrix4fv(at("_WorldToView"), 1, GL_FALSE, Floats(&worldToView));
    glUniformMatrix4fv(at("_Projection"), 1, GL_FALSE, Floats(&projection));
    glUniformMatrix4fv(at("_WorldToClip"), 1, GL_FALSE, Floats(&worldToClip));
    glUniform3fv(at("_CameraPosition"), 1, Floats(&cameraPosition));
    glUniform2fv(at("_ScreenSize"), 1, Floats(&screenSize));
    glUniform1f(at("_Time"), seconds);
    glUniform3fv(at("_FogColor"), 1, Floats(&fogColor));
    glUniform1f(at("_FogDensity"), fogDensity);
    glUniform3fv(at("_Ambient"), 1, Floats(&ambient));

    const auto suns = static_cast<GLsizei>(sunColors.size());
    glUniform3fv(at("_SunDirections"), suns, Floats(sunDirections.data()));
    glUniform3fv(at("_SunColors"), suns, Floats(sunColors.data()));

    const auto lamps = static_cast<GLsizei>(lampColors.size());
    glUniform4fv(at("_LampPositions"), lamps, Floats(lampPositions.data()));
    glUniform4fv(at("_LampCones"), lamps, Floats(lampCones.data()));
    glUniform3fv(at("_LampColors"), lamps, Floats(lampColors.data()));
}

}  // namespace platform
