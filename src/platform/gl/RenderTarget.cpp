/*
 * Allocates a framebuffer's storage once, at construction, for a fixed size: multisampled
 * renderbuffers for a scene, a single texture for a picture. The attaching helpers act on
 * whichever framebuffer is bound, so the constructor has to bind first. After that, drawing is
 * directed here by binding, and the finished colour is handed on by a blit.
 */
#include "platform/gl/RenderTarget.h"

#include "platform/gl/GlTexture.h"

namespace platform {
namespace {

constexpr int Samples = 4;  ///< a pixel; every ES 3.0 device has as many

}  // namespace

RenderTarget::RenderTarget(const Vector2Int& targetSize, Kind kind)
    : size(targetSize), color(kind == Kind::Scene ? GlHandle::Kind::Renderbuffer : GlHandle::Kind::Texture) {
    Bind();
    if (kind == Kind::Scene) {
        AttachBuffer(color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
        AttachBuffer(depthAndStencil.emplace(GlHandle::Kind::Renderbuffer), GL_DEPTH_STENCIL_ATTACHMENT,
                     GL_DEPTH24_STENCIL8);
    } else {
        AttachTexture();
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(GLuint otherFramebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
    // ES 3.0 resolves a multisampled source only between identical rectangles, so the copy is
    // unscaled and starts at the other framebuffer's origin.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Bind();
}

void RenderTarget::AttachTexture() const {
    glBindTexture(GL_TEXTURE_2D, color);
    // Immutable storage with a single level: the texture can't be resized afterwards.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling({TextureFilter::Linear});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

void RenderTarget::AttachBuffer(GLuint buffer, GLenum attachment, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace platform
