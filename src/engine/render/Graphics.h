#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/render/Image.h"

namespace engine {

/// The port to the GPU.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void Draw(const DrawList& list) = 0;

    /// The picture that was drawn last.
    virtual Image ReadBack() = 0;

    /// The bytes of a PNG file.
    virtual std::string EncodePng(const Image& image) = 0;
};

/// Draws the current scene as it stands, and reads the picture back. Throws when the scene has no graphics.
Image CaptureScreen();

}  // namespace engine
