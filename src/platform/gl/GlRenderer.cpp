/*
 * Draws a frame in two passes: the camera's items into the scene target, then, after a copy to the
 * picture target, the overlay straight onto it. `BeginPass` sets the uniforms shared by a pass,
 * and `DrawOne` combines them with the item's program, properties, state and mesh. GL copies of
 * assets are made on first use and kept in caches. `SetState` remembers what it applied last, so
 * the state that `DrawState` covers must be changed through it alone.
 */
#include "platform/gl/GlRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace platform {
namespace {

/// A material's textures take the units after it.
constexpr int CameraPictureUnit = 0;

}  // namespace

void GlRenderer::Draw(const DrawList& list) {
    BeginFrame(list);
    if (list.camera) {
        BeginPass(PassUniforms::OfScene(list), list.camera->providesPicture);
        for (const DrawItem& item : list.items) DrawOne(item, DrawState::Of(item));
    }

    // Clears away the last item's culling, blending and masks before the copy.
    SetState({.writesDepth = false});
    targets->scene.CopyTo(targets->picture.Framebuffer());
    targets->picture.Bind();

    BeginPass(PassUniforms::OfOverlay(list), false);
    for (const DrawItem& item : list.overlay) DrawOne(item, DrawState::OfOverlay(item));
    SetState({});
}

void GlRenderer::BeginFrame(const DrawList& list) {
    meshes.DropOrphans();
    textures.DropOrphans();
    programs.DropOrphans();
    if (!targets || targets->scene.Size() != list.screenSize) targets.emplace(list.screenSize);

    targets->scene.Bind();
    // Must precede the clear, which obeys the color, depth and stencil masks.
    SetState({});
    const Color background = list.camera ? list.camera->backgroundColor : Colors::Black;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::BeginPass(PassUniforms uniforms, bool withCameraPicture) {
    pass = std::move(uniforms);
    hasCameraPicture = withCameraPicture;
    // Makes every program's `lastPass` outdated, so each uploads the shared uniforms again when
    // first used in this pass.
    ++passNumber;
}

void GlRenderer::DrawOne(const DrawItem& item, const DrawState& itemState) {
    GlProgram& program = ProgramFor(item);
    if (!program.IsUsable()) return;

    // Uniforms go to the program in use, so this comes before all of them.
    glUseProgram(program.Handle());
    if (program.lastPass != passNumber) pass.Upload(program.Handle());
    program.lastPass = passNumber;

    glUniformMatrix4fv(program.objectToWorld, 1, GL_FALSE, &item.localToWorld[0].x);
    if (program.cameraPicture >= 0) SetCameraPicture(program.cameraPicture);
    SetProperties(program, item);
    SetState(itemState);
    meshes[*item.mesh].Draw(*item.mesh, item.instances);
}

GlProgram& GlRenderer::ProgramFor(const DrawItem& item) {
    const Shader& shader = *item.material->Shader();
    const TexturePtr* baseMap = std::get_if<TexturePtr>(FindProperty(item, Property::BaseMap));
    // The lamp count is already padded, so 3 and 4 lamps share a variant. Fog is compiled in only
    // if both the pass and the item have it.
    const ShaderVariant variant{.isInstanced = !item.instances.empty(),
                                .hasFog = pass.fogDensity > 0.0f && FloatProperty(item, Property::Fog, 0.0f) != 0.0f,
                                .lamps = pass.lampColors.size(),
                                .hasBaseMap = baseMap && *baseMap};
    // Compiles only if the variant is new. A failed program is kept too, so its error is not
    // logged for each draw.
    return programs[shader].try_emplace(variant, shader, variant).first->second;
}

void GlRenderer::SetState(const DrawState& wanted) {
    if (state != wanted) wanted.Apply();
    state = wanted;
}

void GlRenderer::SetProperties(const GlProgram& program, const DrawItem& item) {
    const auto& declared = item.material->Shader()->defaults.Entries();
    int unit = CameraPictureUnit;
    for (std::size_t i = 0; i < declared.size(); ++i) {
        const GLint location = program.properties[i];
        // Skipped before a unit is taken, so only textures the program uses count: the first gets
        // unit 1, the next 2.
        if (location < 0) continue;

        const PropertyValue* value = FindProperty(item, declared[i].name);
        if (const auto* number = std::get_if<float>(value)) {
            glUniform1f(location, *number);
        } else if (const auto* vector = std::get_if<Vector4>(value)) {
            glUniform4f(location, vector->x, vector->y, vector->z, vector->w);
        } else if (const auto* color = std::get_if<Color>(value)) {
            glUniform4f(location, color->r, color->g, color->b, color->a);
        } else if (const auto* texture = std::get_if<TexturePtr>(value)) {
            SetTexture(location, ++unit, texture->get());
        }
    }
}

void GlRenderer::SetCameraPicture(GLint location) {
    // Gives the sampler something valid if the pass has no camera picture, and leaves its unit
    // active for the binding below.
    SetTexture(location, CameraPictureUnit, nullptr);
    if (!hasCameraPicture) return;
    // Taken anew for each such item, so it shows what was drawn before it.
    targets->scene.CopyTo(targets->picture.Framebuffer());
    glBindTexture(GL_TEXTURE_2D, targets->picture.ColorTexture());
}

void GlRenderer::SetTexture(GLint location, int unit, const Texture* texture) {
    // White leaves a color unchanged when multiplied, so it stands in for a missing or empty
    // texture.
    const Texture& shown = texture && !texture->Pixels().pixels.empty() ? *texture : white;
    glActiveTexture(GL_TEXTURE0 + unit);
    textures[shown].Bind(shown, maxAnisotropy);
    glUniform1i(location, unit);
}

}  // namespace platform
