#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderState.h"
#include "platform/Prelude.h"

namespace platform {

/// The value of a property for one draw: the renderer's override, or else the material's. None when the shader lacks
/// it.
const PropertyValue* FindProperty(const DrawItem& item, std::string_view name);

float FloatProperty(const DrawItem& item, std::string_view name, float fallback);

/// How a draw is culled, tested and written. As it stands, it writes everything and so suits a clear.
struct DrawState {
    static DrawState Of(const DrawItem& item);

    /// Only the blending is the item's own.
    static DrawState OfOverlay(const DrawItem& item);

    void Apply() const;

    bool operator==(const DrawState&) const = default;

    CullMode cull = CullMode::Off;
    bool isMirrored = false;  ///< its transform turns clockwise triangles anticlockwise
    CompareFunction depthTest = CompareFunction::Always;
    bool writesDepth = true;
    bool writesColor = true;
    bool blends = false;
    int stencilBit = 0;
    CompareFunction stencilTest = CompareFunction::Always;
    StencilOperation stencilPass = StencilOperation::Keep;
};

}  // namespace platform
