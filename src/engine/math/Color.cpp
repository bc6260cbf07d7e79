/*
 * Reads a hex colour two digits at a time into bytes, then scales them to 0…1.
 */
#include "engine/math/Color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> TryParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::array<std::uint8_t, 4> rgba{0, 0, 0, 255};
    // Length 7 gives three channels and leaves alpha at 255; length 9 gives four.
    for (std::size_t channel = 0; channel < text.size() / 2; ++channel) {
        const char* digits = text.data() + 1 + 2 * channel;
        if (std::from_chars(digits, digits + 2, rgba[channel], 16).ptr != digits + 2) return std::nullopt;
    }
    return ToColor({rgba[0], rgba[1], rgba[2], rgba[3]});
}

}  // namespace engine
