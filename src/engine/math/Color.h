/*
 * Holds colours in two forms, floats for arithmetic and bytes for pixels, and converts between
 * them. It also moves single channels between sRGB and linear light.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Scalar.h"

namespace engine {

/// An sRGB colour with straight alpha, each channel in 0…1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Nothing is clamped and alpha takes part, so a result may leave 0…1. Together these three
    // operators let `Lerp` blend colours.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Colors

/// A pixel: an sRGB colour in eight bits a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

inline Color32 ToColor32(const Color& color) {
    // Clamping comes first, as a value such as 1.5 would not fit the byte. 0.5 becomes 127.5,
    // which rounds to the even 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color ToColor(Color32 pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> TryParseHexColor(std::string_view text);

inline float SrgbToLinear(float channel) {
    // A straight line near black and a power curve above it: 0.5 becomes about 0.214.
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

inline float LinearToSrgb(float channel) {
    // The threshold is 0.04045 / 12.92, so both directions switch at the same colour. Negative
    // input takes the straight line and never reaches `pow`.
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
