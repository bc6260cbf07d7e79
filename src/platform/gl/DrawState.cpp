/*
 * Works out the GL state of one draw from its material's properties, and sets it. `Of` and
 * `OfOverlay` read the item through `FindProperty` and turn the numbers into a plain `DrawState`,
 * without touching GL. `Apply` then sets the whole state rather than a difference, so it may
 * follow any other state, and a caller can compare two states and skip an equal one.
 */
#include "platform/gl/DrawState.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/render/Material.h"

namespace platform {
namespace {

constexpr int AllStencilBits = 0xFF;

/// A code outside `first`…`last` counts as the fallback.
template <class Enum>
Enum CodeProperty(const DrawItem& item, std::string_view name, Enum fallback, Enum first, Enum last) {
    // Codes are stored as floats, hence the rounding and the range check before the cast.
    const int code = RoundToInt(FloatProperty(item, name, static_cast<float>(fallback)));
    return code < static_cast<int>(first) || code > static_cast<int>(last) ? fallback : static_cast<Enum>(code);
}

CompareFunction Comparison(const DrawItem& item, std::string_view name, CompareFunction fallback) {
    return CodeProperty(item, name, fallback, CompareFunction::Never, CompareFunction::Always);
}

/// GL lists its comparisons in the same order.
GLenum ToGl(CompareFunction function) {
    return GL_NEVER + static_cast<GLenum>(function) - static_cast<GLenum>(CompareFunction::Never);
}

GLenum ToGl(StencilOperation operation) {
    // Indexed by the enum's value, so the order here has to match `StencilOperation`.
    constexpr std::array<GLenum, 3> Operations{GL_KEEP, GL_ZERO, GL_REPLACE};
    return Operations[static_cast<std::size_t>(operation)];
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

}  // namespace

const PropertyValue* FindProperty(const DrawItem& item, std::string_view name) {
    const PropertyValue* own = item.material->Properties().Find(name);
    // An override counts only if the material has the property too and both hold the same type;
    // otherwise the material's value stands.
    const PropertyValue* overridden = own && item.overrides ? item.overrides->Find(name) : nullptr;
    return overridden && overridden->index() == own->index() ? overridden : own;
}

float FloatProperty(const DrawItem& item, std::string_view name, float fallback) {
    // `get_if` takes a null pointer and returns null, so a missing property and one of another
    // type both yield the fallback.
    const float* value = std::get_if<float>(FindProperty(item, name));
    return value ? *value : fallback;
}

DrawState DrawState::Of(const DrawItem& item) {
    // A negative determinant means mirroring: a scale of (−1, 1, 1) gives −1, while two negative
    // axes cancel out. Masking the stencil value turns 257 into 1 and 256 into 0, which switches
    // the stencil test off.
    return {.cull = CodeProperty(item, Property::Cull, CullMode::Back, CullMode::Off, CullMode::Back),
            .isMirrored = glm::determinant(glm::mat3(item.localToWorld)) < 0.0f,
            .depthTest = Comparison(item, Property::ZTest, CompareFunction::LessEqual),
            .writesDepth = FloatProperty(item, Property::ZWrite, 1.0f) != 0.0f,
            .writesColor = FloatProperty(item, Property::ColorWrite, 1.0f) != 0.0f,
            .blends = FloatProperty(item, Property::Blend, 0.0f) != 0.0f,
            .stencilBit = RoundToInt(FloatProperty(item, Property::StencilBit, 0.0f)) & AllStencilBits,
            .stencilTest = Comparison(item, Property::StencilComp, CompareFunction::Always),
            .stencilPass = CodeProperty(item, Property::StencilPass, StencilOperation::Keep, StencilOperation::Keep,
                                        StencilOperation::Replace)};
}

DrawState DrawState::OfOverlay(const DrawItem& item) {
    return {.writesDepth = false, .blends = FloatProperty(item, Property::Blend, 0.0f) != 0.0f};
}

void DrawState::Apply() const {
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glFrontFace(isMirrored ? GL_CCW : GL_CW);

    // GL writes no depth while the depth test is off, so a draw that passes everywhere but writes
    // depth still needs it on.
    Switch(GL_DEPTH_TEST, writesDepth || depthTest != CompareFunction::Always);
    glDepthFunc(ToGl(depthTest));
    glDepthMask(writesDepth);

    glColorMask(writesColor, writesColor, writesColor, writesColor);
    Switch(GL_BLEND, blends);
    // Alpha adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 × 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_STENCIL_TEST, stencilBit != 0);
    glStencilFunc(ToGl(stencilTest), stencilBit, stencilBit);
    // The mask limits `glClear` as well, so without a stencil bit it is opened fully and a clear
    // reaches all eight bits.
    glStencilMask(stencilBit != 0 ? stencilBit : AllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencilPass));
}

}  // namespace platform
