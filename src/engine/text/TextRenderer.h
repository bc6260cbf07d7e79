#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/Typesetter.h"

namespace engine {

/// Rich text (see `ParseRichText`) in its object's x-y plane, read from −z. It makes its own material.
class TextRenderer final : public Renderer {
public:
    static constexpr float MetersPerSizeUnit = 0.1f;
    /// Of one text, far more than a card or a sign holds: a longer one is set only so far, and a file's is refused.
    static constexpr int MaxCharacters = 10000;
    static constexpr int MaxLines = 1000;
    /// Of all the texts' pictures together, some ten times what the richest lesson draws (64 MB). A text drawn past it
    /// is drawn coarser, in what is left, and the first is told.
    static constexpr std::int64_t MaxPixelsInAll = 16 << 20;

    TextRenderer() = default;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer() override;

    /// The pixels of the pictures that all texts hold now.
    [[nodiscard]] static std::int64_t PixelsInAll();

    void ListFields(Fields& fields) override;
    void Submit(DrawList& list) override;
    [[nodiscard]] Bounds WorldBounds() const override;

    /// The height of all lines, in metres.
    [[nodiscard]] float PreferredHeight() const;

    std::string text;
    std::string font;   ///< a family name; empty for the app's own
    float size = 1.0f;  ///< in units of `MetersPerSizeUnit`
    Color color = Colors::White;
    TextAlign align = TextAlign::Left;
    float width = 0.0f;         ///< metres of the box in which words wrap; 0 fits the box to the text
    Vector2 pivot{0.5f, 0.0f};  ///< the object's place in the box, as fractions from the bottom left

private:
    [[nodiscard]] float MetersPerUnit() const;
    /// Sets the text again when a field has changed.
    void Typeset() const;
    /// Where the lines lie in the object's space.
    [[nodiscard]] Bounds LocalBounds() const;
    void DrawTexture(Typesetter& typesetter);

    mutable std::string parsedText;
    mutable TextBlock block;
    mutable Vector2 blockSize;
    mutable bool isTextureStale = true;
    MeshPtr quad;
    Vector2 textureSize;         ///< in the block's units, with the margin
    float textureMargin = 0.0f;  ///< in the block's units
    std::int64_t texturePixels = 0;
};

}  // namespace engine
