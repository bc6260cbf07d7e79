/*
 * Replays a painter's shapes in their order onto a CairoCanvas of the painter's size, with no
 * margin, and returns the result as an image.
 */
#include "platform/text/CairoRasterizer.h"

#include "platform/text/CairoCanvas.h"

namespace platform {

Image CairoRasterizer::Draw(const Painter& painter, float pixelsPerUnit) {
    const CairoCanvas canvas(painter.Size(), pixelsPerUnit, 0);
    cairo_t* context = canvas.Context();
    for (const Painter::Shape& shape : painter.Shapes()) {
        for (const std::vector<Vector2>& line : shape.lines) {
            // Otherwise Cairo would join this line's first point to the end of the line before it.
            cairo_new_sub_path(context);
            for (const Vector2& point : line) cairo_line_to(context, point.x, point.y);
        }
        canvas.SetColor(shape.color);
        // Fill and stroke both clear the path, so the next shape starts with none.
        if (shape.isFilled) {
            cairo_fill(context);
        } else {
            cairo_set_line_width(context, shape.lineWidth);
            cairo_set_line_cap(context, shape.lineCap == LineCap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
            cairo_stroke(context);
        }
    }
    return canvas.ToImage(Colors::Clear);
}

}  // namespace platform
