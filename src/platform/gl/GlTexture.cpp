#include "platform/gl/GlTexture.h"

#include <GLES2/gl2ext.h>

namespace platform {

void GlTexture::Bind(const Texture& texture, int maxAnisotropy) {
    glBindTexture(GL_TEXTURE_2D, handle);
    if (version == texture.Version()) return;
    version = texture.Version();

    const TextureSettings& settings = texture.Settings();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().pixels.data());
    if (settings.filter == TextureFilter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(settings);

    const int anisotropy = std::min(settings.anisotropy, maxAnisotropy);
    if (anisotropy > 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

void SetSampling(const TextureSettings& settings) {
    const GLint magnified = settings.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint minified = settings.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : magnified;
    const GLint wrap = settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnified);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace platform
