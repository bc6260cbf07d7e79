/*
 * Turns a texture into a small grayscale image: blocks of pixels are averaged first, then
 * converted at step 1 with the last source row first.
 */
#include "omvira/camera/recognition/TexturePixelReader.h"

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "omvira/camera/recognition/GrayscaleConverter.h"

namespace omvira::TexturePixelReader {
namespace {

/// `to` is exclusive.
Color32 MeanOf(const Image& image, const Vector2Int& from, const Vector2Int& to) {
    Color sum = Colors::Clear;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) sum = sum + ToColor(image.At(x, y));
    }
    return ToColor32(sum * (1.0f / static_cast<float>((to.x - from.x) * (to.y - from.y))));
}

Image Shrunk(const Image& source, const Vector2Int& size) {
    const Vector2Int sourceSize(source.width, source.height);
    Image result(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vector2Int pixel(x, y);
            // Multiplying before dividing makes neighbouring blocks meet without gaps or overlap:
            // 5 pixels shrunk to 2 give the blocks 0 to 2 and 2 to 5, ends exclusive.
            result.At(x, y) = MeanOf(source, pixel * sourceSize / size, (pixel + 1) * sourceSize / size);
        }
    }
    return result;
}

}  // namespace

GrayImage ReadGray(const Texture& texture, int maxSide) {
    const Vector2 fullSize(texture.Width(), texture.Height());
    // Capped at 1, so small textures are not enlarged; 1280 x 720 with a `maxSide` of 640 becomes
    // 640 x 360.
    const float factor = std::min(1.0f, static_cast<float>(maxSide) / std::max(fullSize.x, fullSize.y));
    const int width = std::max(1, RoundToInt(factor * fullSize.x));
    const int height = std::max(1, RoundToInt(factor * fullSize.y));

    const Image image = Shrunk(texture.Pixels(), {width, height});
    return {GrayscaleConverter::FromColor32(image.pixels, width, height, 1, true), width, height};
}

}  // namespace omvira::TexturePixelReader
