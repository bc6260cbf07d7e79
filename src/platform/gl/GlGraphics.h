#pragma once

#include <memory>

#include "engine/render/Graphics.h"
#include "platform/Prelude.h"

namespace platform {

class GlRenderer;
class Window;

/// Draws with OpenGL ES 3.0, into a picture of its own that `Present` then shows. GL is untouched until the first draw.
class GlGraphics final : public Graphics {
public:
    /// The window outlives this.
    explicit GlGraphics(Window& contextOwner);
    ~GlGraphics() override;

    /// A shader that does not compile is logged once as an error, and draws nothing.
    void Draw(const DrawList& list) override;
    Image ReadBack() override;
    std::string EncodePng(const Image& image) override;

    /// Shows the picture that was drawn last in the window.
    void Present();

    /// GL draws while its caller goes on, so whoever times it has to wait.
    void WaitUntilDrawn() const;

    /// How many GL objects exist. Those of a mesh or texture that is gone are freed by the next draw.
    [[nodiscard]] static int LiveHandles();

private:
    Window& window;
    std::unique_ptr<GlRenderer> renderer;
};

}  // namespace platform
