/*
 * Paints the whole image in the line colour, then covers all but the first rows and columns with
 * the fill.
 */
#include "omvira/desktop/GridTextureFactory.h"

#include "engine/render/Texture.h"

namespace omvira::GridTextureFactory {

TexturePtr Create(int size, int lineWidth, const Color& lineColor, const Color& fillColor) {
    Image image(size, size, ToColor32(lineColor));
    const Color32 fill = ToColor32(fillColor);
    // At size 128 and line width 2, pixels 2 to 127 are filled on both axes.
    for (int y = lineWidth; y < size; ++y) {
        for (int x = lineWidth; x < size; ++x) image.At(x, y) = fill;
    }

    const TextureSettings settings{.filter = TextureFilter::Trilinear, .repeats = true, .anisotropy = 4};
    return std::make_shared<Texture>("Omvira Grid", std::move(image), settings);
}

}  // namespace omvira::GridTextureFactory
