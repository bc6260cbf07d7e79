#pragma once

#include "engine/math/Color.h"

namespace engine {

/// Exponential fog: what lies d metres away keeps e^(−density·d) of its own colour.
struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;

    bool operator==(const Fog&) const = default;
};

/// The light and air that a whole scene shares.
struct Environment {
    Color ambient{0.62f, 0.64f, 0.68f, 1.0f};
    Fog fog;
};

}  // namespace engine
