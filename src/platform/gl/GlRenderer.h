#pragma once

#include <map>
#include <optional>

#include "platform/gl/DrawState.h"
#include "platform/gl/GlCache.h"
#include "platform/gl/GlMesh.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlTexture.h"
#include "platform/gl/PassUniforms.h"
#include "platform/gl/RenderTarget.h"

namespace platform {

/// Turns draw lists into pictures, in the GL context that is current.
class GlRenderer {
public:
    void Draw(const DrawList& list);

    /// What was drawn last; call only after a draw.
    [[nodiscard]] const RenderTarget& Picture() const { return targets->picture; }

private:
    struct Targets {
        explicit Targets(const Vector2Int& size)
            : scene(size, RenderTarget::Kind::Scene), picture(size, RenderTarget::Kind::Picture) {}

        RenderTarget scene;
        RenderTarget picture;  ///< also holds the camera picture while the scene is drawn
    };

    void BeginFrame(const DrawList& list);
    void BeginPass(PassUniforms uniforms, bool withCameraPicture);
    void DrawOne(const DrawItem& item, const DrawState& itemState);

    GlProgram& ProgramFor(const DrawItem& item);
    void SetState(const DrawState& wanted);
    void SetProperties(const GlProgram& program, const DrawItem& item);
    void SetCameraPicture(GLint location);
    void SetTexture(GLint location, int unit, const Texture* texture);

    int maxAnisotropy = AffordableAnisotropy();
    Texture white{"White", Image(1, 1, ToColor32(Colors::White)), {TextureFilter::Nearest}};
    GlCache<Mesh, GlMesh> meshes;
    GlCache<Texture, GlTexture> textures;
    GlCache<Shader, std::map<ShaderVariant, GlProgram>> programs;
    std::optional<Targets> targets;

    PassUniforms pass;
    long passNumber = 0;
    bool hasCameraPicture = false;
    std::optional<DrawState> state;
};

}  // namespace platform
