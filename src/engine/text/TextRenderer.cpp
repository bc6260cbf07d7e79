#include "engine/text/TextRenderer.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/authoring/AuthoredValue.h"
#include "engine/authoring/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

/// Text is set at this font size, whatever its size in the world.
constexpr float BlockFontSize = 48.0f;
constexpr int MarginPixels = 8;
constexpr float LongestSidePixels = 2000.0f;  ///< a longer text is drawn more coarsely
constexpr float SmallestSize = 0.001f;
constexpr float FewestPixels = 8.0f;  ///< along the longer side of a text drawn coarser, which is less not drawn
constexpr TextureSettings Sampling{.anisotropy = 4};

/// The pixels of the pictures of all texts, which each holds from its drawing to its end.
std::int64_t pixelsInAll = 0;
bool isBudgetTold = false;

/// The bytes of the text's start that hold as many characters and lines as a text may. Each byte that is not UTF-8
/// counts as a character, and each line break, CR LF as one, begins a line, as the text is set.
std::size_t BytesWithinLimits(std::string_view text) {
    int characters = 0;
    int lines = 1;
    std::size_t at = 0;
    for (; at < text.size() && characters < TextRenderer::MaxCharacters; ++characters) {
        const bool isBreak = text[at] == '\n' || (text[at] == '\r' && text.substr(at, 2) != "\r\n");
        if (isBreak && ++lines > TextRenderer::MaxLines) break;
        at += std::max<std::size_t>(Utf8SequenceLength(text.substr(at)), 1);
    }
    return at;
}

bool IsTooLong(std::string_view text) {
    return BytesWithinLimits(text) < text.size();
}

/// The text's first characters and lines, as many as a text may hold, and "…" in place of the rest.
std::string WithinLimits(const std::string& text) {
    const std::size_t kept = BytesWithinLimits(text);
    return kept == text.size() ? text : text.substr(0, kept) + "…";
}

/// How many pixels a picture of that size in units takes, drawn at that scale with that margin.
std::int64_t PicturePixels(const Vector2& size, float pixelsPerUnit, int margin) {
    const auto side = [&](float length) { return std::int64_t{CeilToInt(length * pixelsPerUnit)} + 2 * margin; };
    return side(size.x) * side(size.y);
}

MaterialPtr CreateTextMaterial() {
    MaterialPtr material = Material::Create(Shader::Find(Shader::Unlit));
    if (material) material->MakeTransparent();
    return material;
}

}  // namespace

TextRenderer::~TextRenderer() {
    pixelsInAll -= texturePixels;
}

std::int64_t TextRenderer::PixelsInAll() {
    return pixelsInAll;
}

void TextRenderer::ListFields(Fields& fields) {
    fields.ShownText("text", text, TextMarkup::Rich);
    if (AuthoredValue* value = fields.Find("text"); value && IsTooLong(text)) {
        value->Refuse(fmt::format("a text of at most {} characters in at most {} lines", MaxCharacters, MaxLines));
    }
    fields("font", font);
    fields("size", size, {SmallestSize, 1000.0f});
    fields("color", color);
    fields("align", align);
    fields("width", width, {0.0f, 1000.0f});
    fields("pivot", pivot, {0.0f, 1.0f});
}

void TextRenderer::Submit(DrawList& list) {
    Typesetter* typesetter = Scene::Current().Ports().typesetter;
    if (!material) material = CreateTextMaterial();
    if (forceOff || text.empty() || !typesetter || !material) return;

    const Bounds lines = LocalBounds();
    if (isTextureStale) DrawTexture(*typesetter);
    if (!quad) return;

    // The picture's top left is that of the lines, moved out by the margin.
    const Vector2 extent = textureSize * MetersPerUnit();
    const float margin = textureMargin * MetersPerUnit();
    const Vector3 center(lines.min.x - margin + extent.x * 0.5f, lines.max.y + margin - extent.y * 0.5f, 0.0f);
    const Matrix4x4 placement = ComposeMatrix(center, {}, {extent, 1.0f});
    list.items.push_back({quad.get(), material.get(), &overrides, Object().LocalToWorld() * placement});
}

Bounds TextRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().LocalToWorld());
}

float TextRenderer::PreferredHeight() const {
    return LocalBounds().Size().y;
}

float TextRenderer::MetersPerUnit() const {
    return std::max(size, SmallestSize) * MetersPerSizeUnit / BlockFontSize;
}

void TextRenderer::Typeset() const {
    const float wrapWidth = width > 0.0f ? width / MetersPerUnit() : Infinity;
    if (text == parsedText && font == block.font && color == block.color && align == block.align &&
        wrapWidth == block.wrapWidth) {
        return;
    }
    parsedText = text;
    block = {.runs = ParseRichText(WithinLimits(text)),
             .font = font,
             .size = BlockFontSize,
             .color = color,
             .align = align,
             .wrapWidth = wrapWidth};
    blockSize = text.empty() ? Vector2() : MeasureText(block);
    isTextureStale = true;
}

Bounds TextRenderer::LocalBounds() const {
    Typeset();
    const Vector2 lines = blockSize * MetersPerUnit();
    const Vector2 box(width > 0.0f ? width : lines.x, lines.y);
    const Vector2 corner = Vector2(block.Indent(box.x, lines.x), 0.0f) - box * pivot;
    return {Vector3(corner, 0.0f), Vector3(corner + lines, 0.0f)};
}

void TextRenderer::DrawTexture(Typesetter& typesetter) {
    float pixelsPerUnit = LongestSidePixels / std::max({blockSize.x, blockSize.y, LongestSidePixels});
    isTextureStale = false;
    pixelsInAll -= std::exchange(texturePixels, 0);
    quad = nullptr;

    // Past the texts' budget, the picture is drawn coarser and without a margin, so that it takes only what is left,
    // or not at all.
    int margin = MarginPixels;
    const std::int64_t left = MaxPixelsInAll - pixelsInAll;
    const std::int64_t wanted = PicturePixels(blockSize, pixelsPerUnit, margin);
    if (wanted > left) {
        if (!std::exchange(isBudgetTold, true)) {
            Log::Warning(
                fmt::format("The texts draw more than {} megapixels in all, the most that they may: \"{}\" "
                            "and the texts drawn after it are drawn coarser, or not at all",
                            MaxPixelsInAll >> 20, Shown(text)));
        }
        margin = 0;
        const float coarsest = FewestPixels / std::max({blockSize.x, blockSize.y, 1.0f});
        pixelsPerUnit *= static_cast<float>(
            std::sqrt(static_cast<double>(std::max<std::int64_t>(left, 0)) / static_cast<double>(wanted)));
        while (pixelsPerUnit >= coarsest && PicturePixels(blockSize, pixelsPerUnit, margin) > left) {
            pixelsPerUnit *= 0.9f;
        }
        if (pixelsPerUnit < coarsest) return;
    }

    Image picture = typesetter.Draw(block, pixelsPerUnit, margin);
    texturePixels = std::int64_t{picture.width} * picture.height;
    pixelsInAll += texturePixels;
    textureSize = Vector2(picture.width, picture.height) / pixelsPerUnit;
    textureMargin = static_cast<float>(margin) / pixelsPerUnit;
    material->SetMainTexture(std::make_shared<Texture>("Text", std::move(picture), Sampling));
    quad = PrimitiveMesh(Primitive::Quad);
}

}  // namespace engine
