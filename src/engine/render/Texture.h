/*
 * Holds an image in memory, with the settings for sampling it and a count of its changes. The
 * pixels can be read freely but replaced only as a whole, so no change escapes the count. Name and
 * settings have no setter and stay as constructed.
 */
#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter {
    Nearest,
    Linear,
    Trilinear,  ///< with mipmaps
};
// One name for each filter, in the order of the enumerators.
constexpr auto NamesOf(TextureFilter) {
    return Names("Nearest", "Linear", "Trilinear");
}

struct TextureSettings {
    TextureFilter filter = TextureFilter::Trilinear;
    bool repeats = false;
    int anisotropy = 1;
};

/// An image for drawing.
class Texture final : public Referable {
public:
    Texture(std::string textureName, Image image, const TextureSettings& textureSettings = {})
        : name(std::move(textureName)), pixels(std::move(image)), settings(textureSettings) {}

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int Width() const { return pixels.width; }
    [[nodiscard]] int Height() const { return pixels.height; }
    [[nodiscard]] const TextureSettings& Settings() const { return settings; }

    [[nodiscard]] const Image& Pixels() const { return pixels; }
    // The new image may differ in size, and so change `Width` and `Height`. The version grows even
    // if the pixels are the same.
    void SetPixels(Image image) {
        pixels = std::move(image);
        ++version;
    }

    /// Grows with every change, so that a backend knows when to upload again.
    [[nodiscard]] long Version() const { return version; }

private:
    std::string name;
    Image pixels;
    TextureSettings settings;
    long version = 0;
};

}  // namespace engine
