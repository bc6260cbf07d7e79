#include "engine/text/TextRenderer.h"

#include "engine/authoring/Fields.h"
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
constexpr TextureSettings Sampling{.anisotropy = 4};

MaterialPtr CreateTextMaterial() {
    MaterialPtr material = Material::Create(Shader::Find(Shader::Unlit));
    if (material) material->MakeTransparent();
    return material;
}

}  // namespace

void TextRenderer::ListFields(Fields& fields) {
    fields.ShownText("text", text, TextMarkup::Rich);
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
    block = {.runs = ParseRichText(text),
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
    const float pixelsPerUnit = LongestSidePixels / std::max({blockSize.x, blockSize.y, LongestSidePixels});
    Image picture = typesetter.Draw(block, pixelsPerUnit, MarginPixels);
    textureSize = Vector2(picture.width, picture.height) / pixelsPerUnit;
    textureMargin = MarginPixels / pixelsPerUnit;
    material->SetMainTexture(std::make_shared<Texture>("Text", std::move(picture), Sampling));
    quad = PrimitiveMesh(Primitive::Quad);
    isTextureStale = false;
}

}  // namespace engine
