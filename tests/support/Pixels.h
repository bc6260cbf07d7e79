#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace engine {

inline void PrintTo(const Color32& pixel, std::ostream* out) {
    *out << "(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

/// The pixel at fractions of the picture from its bottom left.
inline Color32 Probe(const Image& picture, float x, float y) {
    return picture.At(Clamp(FloorToInt(x * static_cast<float>(picture.width)), 0, picture.width - 1),
                      Clamp(FloorToInt(y * static_cast<float>(picture.height)), 0, picture.height - 1));
}

MATCHER_P2(IsWithinLevels, expected, levels, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           levels;
}

/// Red, green and blue each lie within `levels` of 255.
inline auto IsColor(const Color& expected, int levels = 2) {
    return IsWithinLevels(ToColor32(expected), levels);
}

}  // namespace engine
