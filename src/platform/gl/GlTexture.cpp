/*
 * Uploads textures with their sampling and mipmaps, and finds out how much anisotropic filtering
 * the context should use. `Bind` can be called for every draw, since it returns right after
 * binding unless the texture's version has changed. The other GL calls here act on the bound
 * texture, so the binding comes first.
 */
#include "platform/gl/GlTexture.h"

#include <string_view>

#include <GLES2/gl2ext.h>

#include "platform/pictures/Halved.h"

namespace platform {
namespace {

bool Mentions(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

void Upload(const Image& image, GLint level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

/// In software, `glGenerateMipmap` first compiles shaders of its own, which holds up the first frame.
void UploadMipmapsBelow(const Image& image, GLint level) {
    // The chain has to reach a single pixel, or GL treats the texture as incomplete. An image
    // without pixels must not come here; `GlRenderer::SetTexture` replaces such textures.
    if (image.pixels.size() == 1) return;
    const Image half = Halved(image);
    Upload(half, level + 1);
    UploadMipmapsBelow(half, level + 1);
}

}  // namespace

void GlTexture::Bind(const Texture& texture, int maxAnisotropy) {
    glBindTexture(GL_TEXTURE_2D, handle);
    // Settings are skipped along with the pixels, so they too take effect only with a new version.
    if (version == texture.Version()) return;
    version = texture.Version();

    const TextureSettings& settings = texture.Settings();
    SetSampling(settings);  // first, so that the driver leaves room for mipmaps at once
    Upload(texture.Pixels(), 0);
    if (settings.filter == TextureFilter::Trilinear) UploadMipmapsBelow(texture.Pixels(), 0);

    // A wish for 16 on a context that allows 8 gives 8. Where the extension is missing the limit
    // is 1, and the parameter is never set.
    const int anisotropy = std::min(settings.anisotropy, maxAnisotropy);
    if (anisotropy > 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

int AffordableAnisotropy() {
    const bool isSoftware = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    GLint most = 1;
    // Software renderers keep 1 even if they offer the extension.
    if (!isSoftware && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
        glGetIntegerv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    }
    return most;
}

void SetSampling(const TextureSettings& settings) {
    const GLint magnified = settings.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Only trilinear filtering reads mipmaps. The others must set this too, because GL's default
    // minifying filter expects mipmaps that they lack. Magnifying has no mipmap modes, hence the
    // two values.
    const GLint minified = settings.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : magnified;
    const GLint wrap = settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnified);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace platform
