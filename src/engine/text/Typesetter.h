#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
constexpr auto NamesOf(TextAlign) {
    return Names("left", "center", "right");
}

/// A stretch of text in one look.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    float scale = 1.0f;          ///< of the block's size
    std::optional<Color> color;  ///< over the block's

    bool operator==(const TextRun&) const = default;
};

/// Text to be set. Its lengths are in the caller's own unit, in which a letter should be some ten or more tall.
struct TextBlock {
    std::vector<TextRun> runs;
    std::string font;  ///< a family name; empty for the app's own
    float size = 14.0f;
    Color color = Colors::White;
    TextAlign align = TextAlign::Left;
    float letterSpacing = 0.0f;
    float lineSpacing = 0.0f;  ///< added between lines
    float outlineWidth = 0.0f;
    Color outlineColor = Colors::Black;
    float wrapWidth = Infinity;

    /// From the left of a box of that width to the left of the widest line.
    [[nodiscard]] float Indent(float boxWidth, float textWidth) const;

    bool operator==(const TextBlock&) const = default;
};

/// The port to the fonts.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// The width of the widest line and the height of all, rounded up.
    virtual Vector2 Measure(const TextBlock& block) = 0;

    /// A picture of the measured box with `margin` pixels around it, for outlines and overhanging letters.
    virtual Image Draw(const TextBlock& block, float pixelsPerUnit, int margin) = 0;

    static constexpr std::size_t MaxMissingCharacters = 8;

    /// The characters that no font draws, and so show as a box, in UTF-8: each once, in the order of the text, and the
    /// first `MaxMissingCharacters` of them.
    virtual std::vector<std::string> MissingCharacters(const TextBlock& /*block*/) { return {}; }
};

/// By the current scene's typesetter. Without one it is an estimate, so that layouts keep their shape.
Vector2 MeasureText(const TextBlock& block);

}  // namespace engine
