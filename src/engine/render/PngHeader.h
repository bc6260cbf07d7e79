#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

/// The sides that a PNG's first chunk declares; none for another file. stb refuses a PNG of more than 2^30 samples as
/// no picture at all, so a reader that limits the sides asks this first.
inline Vector2Int DeclaredPngSize(std::string_view bytes) {
    constexpr std::size_t HeaderEnd = 24;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < HeaderEnd || bytes.substr(12, 4) != "IHDR") return {};
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = (value << 8U) | static_cast<unsigned char>(bytes[i]);
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    return {side(16), side(20)};
}

}  // namespace engine
