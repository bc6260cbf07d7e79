/*
 * Measures text by asking the current scene's typesetter, or by a guess from character counts when
 * the scene has none, and turns an alignment into an indent.
 */
#include "engine/text/Typesetter.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Of the font size.
constexpr float AverageAdvance = 0.55f;
constexpr float LineHeight = 1.2f;

Vector2 Estimate(const TextBlock& block) {
    float length = 0.0f;
    float lines = 1.0f;
    for (const TextRun& run : block.runs) {
        length += static_cast<float>(CharacterCount(run.text)) * block.size * run.scale * AverageAdvance;
        lines += static_cast<float>(std::count(run.text.begin(), run.text.end(), '\n'));
    }
    // Forty characters of size 10 make a length of 220. Wrapped at 80 they give a width of 80,
    // 2.75 rounded to 3 lines, and a height of 36.
    const float width = std::min(length / lines, std::max(block.wrapWidth, block.size));
    // Empty text has no width to divide by, and keeps the height of one line.
    if (width > 0.0f) lines = std::max(lines, Round(length / width));
    return glm::ceil(Vector2(width, lines * block.size * LineHeight));
}

}  // namespace

float TextBlock::Indent(float boxWidth, float textWidth) const {
    if (align == TextAlign::Left) return 0.0f;
    return (boxWidth - textWidth) * (align == TextAlign::Center ? 0.5f : 1.0f);
}

Vector2 MeasureText(const TextBlock& block) {
    Typesetter* typesetter = Scene::Current().Ports().typesetter;
    return typesetter ? typesetter->Measure(block) : Estimate(block);
}

}  // namespace engine
