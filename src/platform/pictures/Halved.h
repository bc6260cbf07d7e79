#pragma once

#include "engine/render/Image.h"
#include "platform/Prelude.h"

namespace platform {

/// The next mipmap: the whole picture at half its size, rounded down, and at least a pixel.
Image Halved(const Image& image);

}  // namespace platform
