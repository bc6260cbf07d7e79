/*
 * Links the window, which owns the context, to a renderer that is made on the first draw. Until
 * then the other methods find no renderer and do nothing or return an empty image.
 */
#include "platform/gl/GlGraphics.h"

#include "platform/gl/GlRenderer.h"
#include "platform/pictures/Pictures.h"
#include "platform/window/Window.h"

namespace platform {

GlGraphics::GlGraphics(Window& contextOwner) : window(contextOwner) {}

// Defined here because `unique_ptr` needs the complete `GlRenderer` to delete it.
GlGraphics::~GlGraphics() = default;

void GlGraphics::Draw(const DrawList& list) {
    if (!renderer) {
        // Must come first: the renderer already queries GL while it is constructed.
        window.Open();
        renderer = std::make_unique<GlRenderer>();
    }
    renderer->Draw(list);
}

Image GlGraphics::ReadBack() {
    if (!renderer) return {};
    const RenderTarget& picture = renderer->Picture();
    Image image(picture.Size().x, picture.Size().y);
    picture.Bind();
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

std::string GlGraphics::EncodePng(const Image& image) {
    // Unqualified, the name would find this method and call itself without end.
    return platform::EncodePng(image);
}

void GlGraphics::Present() {
    if (!renderer) return;
    constexpr GLuint WindowFramebuffer = 0;
    renderer->Picture().CopyTo(WindowFramebuffer);
    window.Swap();
}

void GlGraphics::WaitUntilDrawn() const {
    if (renderer) glFinish();
}

int GlGraphics::LiveHandles() {
    return GlHandle::LiveCount();
}

}  // namespace platform
