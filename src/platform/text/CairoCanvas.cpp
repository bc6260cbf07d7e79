/*
 * Holds a Cairo surface and hands what is drawn on it back as an Image. The constructor sets the
 * transform, callers draw through the context, and ToImage undoes Cairo's premultiplied alpha and
 * its top-first order of rows. The canvas owns both the surface and the context.
 */
#include "platform/text/CairoCanvas.h"

#include <cstring>

namespace platform {
namespace {

// Alpha divides here, so it must not be 0; ToImage skips such pixels. Adding half of it rounds to
// the nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128.
Color32 Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

CairoCanvas::CairoCanvas(const Vector2& size, float pixelsPerUnit, int margin) {
    const auto pixels = [&](float length) {
        return Clamp(CeilToInt(length * pixelsPerUnit) + 2 * margin, 1, LongestSide);
    };
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(size.x), pixels(size.y));
    context = cairo_create(surface);
    cairo_translate(context, margin, margin);
    cairo_scale(context, pixelsPerUnit, pixelsPerUnit);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}

Image CairoCanvas::ToImage(const Color& fringe) const {
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                ToColor32(fringe.WithAlpha(0.0f)));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Cairo's first row is the picture's top, which is the image's last.
    for (int y = image.height - 1; y >= 0; --y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * sizeof(argb), sizeof(argb));
            if (argb >> 24 != 0) image.At(x, y) = Unpremultiplied(argb);
        }
    }
    return image;
}

}  // namespace platform
