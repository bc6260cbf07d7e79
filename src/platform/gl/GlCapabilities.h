#pragma once

namespace platform {

/// What the current context can afford.
struct GlCapabilities {
    static GlCapabilities Query();

    int samples = 0;  ///< a pixel; 0 where multisampling is too slow
    int maxAnisotropy = 1;
};

}  // namespace platform
