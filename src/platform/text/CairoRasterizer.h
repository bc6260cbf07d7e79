/*
 * Draws a painter's shapes with Cairo, behind the engine's own rasterizer interface.
 */
#pragma once

#include "engine/ui/Rasterizer.h"
#include "platform/Prelude.h"

namespace platform {

class CairoRasterizer final : public Rasterizer {
public:
    Image Draw(const Painter& painter, float pixelsPerUnit) override;
};

}  // namespace platform
