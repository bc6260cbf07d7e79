#pragma once

#include <cairo.h>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "platform/Prelude.h"

namespace platform {

/// A transparent picture for Cairo to draw on.
class CairoCanvas {
public:
    static constexpr int LongestSide = 4096;  ///< pixels; what lies beyond is cut off

    /// Draws in the caller's units, with the origin `margin` pixels in from the top left.
    CairoCanvas(const Vector2& size, float pixelsPerUnit, int margin);
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    ~CairoCanvas();

    [[nodiscard]] cairo_t* Context() const { return context; }
    void SetColor(const Color& color) const { cairo_set_source_rgba(context, color.r, color.g, color.b, color.a); }

    /// Untouched pixels get the colour of `fringe`, so that filtering does not darken the edges.
    [[nodiscard]] Image ToImage(const Color& fringe) const;

private:
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;
};

}  // namespace platform
