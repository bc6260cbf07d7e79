/*
 * Asks the current GL context, by searching its renderer name and extension list, what the
 * renderer may use.
 */
#include "platform/gl/GlCapabilities.h"

#include <string_view>

#include <GLES3/gl3.h>
// The extensions build on the core header.
#include <GLES2/gl2ext.h>

namespace platform {
namespace {

constexpr int Samples = 4;  ///< what every ES 3.0 device has

bool Mentions(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // `glGetString` returns null on an error, which counts as no mention.
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

}  // namespace

GlCapabilities GlCapabilities::Query() {
    GlCapabilities capabilities{.samples = Samples};
    const bool isSoftware = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    if (isSoftware) return capabilities;

    // The limit may only be queried where the extension exists; elsewhere it stays at 1.
    if (Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
        glGetIntegerv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &capabilities.maxAnisotropy);
    }
    return capabilities;
}

}  // namespace platform
