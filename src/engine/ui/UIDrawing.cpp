/*
 * Walks a laid-out tree and adds quads to the overlay list, parents before children, so later ones
 * cover earlier ones. Opacity and clip are handed down the walk, while boxes, images, paintings
 * and text are drawn in that order for one element. Rasterized text and paintings are cached per
 * element and remade when their content or the scale changes. The list receives pointers to
 * materials, mesh and property blocks owned here, so it must be used before the next Submit clears
 * those blocks.
 */
#include "engine/ui/UIDrawing.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rasterizer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr std::string_view BoxShader = "UI Box";
constexpr std::string_view PictureShader = "UI Picture";
constexpr float OverhangShare = 0.15f;  ///< of the font size: room for letters that reach out of their box
// Text and paintings are rasterized at the screen's scale and placed on whole pixels, so filtering
// between texels would only blur them.
constexpr TextureSettings PixelForPixel{.filter = TextureFilter::Nearest};

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // The maximum is held at or above the minimum, so rectangles that don't meet give a size of
    // zero and not a negative one.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect RectOf(const Texture& texture, const Vector2& corner) {
    return {corner.x, corner.y, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

/// Clockwise from the top left, and scaled down together until no two corners overlap.
Vector4 FittedRadii(const Corners& corners, const Vector2& size) {
    const Vector4 radii(corners.topLeft.value_or(0.0f), corners.topRight.value_or(0.0f),
                        corners.bottomRight.value_or(0.0f), corners.bottomLeft.value_or(0.0f));
    // The larger sum of two neighbouring radii decides for each direction. In a 100x40 box with
    // four radii of 30, both sums are 60, the divisor is max(1, 0.6, 1.5) = 1.5 and each radius
    // becomes 20. The box must not have a zero side, which Draw checks first.
    const float across = std::max(radii[0] + radii[1], radii[2] + radii[3]);
    const float down = std::max(radii[0] + radii[3], radii[1] + radii[2]);
    return radii / std::max({1.0f, across / size.x, down / size.y});
}

}  // namespace

void UIDrawing::Submit(UIElement& root, float screenPixelsPerUnit, DrawList& list) {
    if (!TryCreateMaterials()) return;
    // Cached textures hold pixels of the old scale, and the comparisons further down don't include
    // the scale.
    if (scale != screenPixelsPerUnit) pictures.clear();
    scale = screenPixelsPerUnit;
    quadProperties.clear();

    // Marks and sweeps: PicturesOf sets the flag again for what is drawn, and the rest is dropped
    // after the walk. Pictures of hidden or removed elements therefore last no longer than the
    // next Submit that gets this far.
    for (auto& entry : pictures) entry.second.isInUse = false;
    Draw(root, {list, ToScreen(root.Box()), 1.0f});
    std::erase_if(pictures, [](const auto& entry) { return !entry.second.isInUse; });
}

bool UIDrawing::TryCreateMaterials() {
    if (!boxMaterial) boxMaterial = Material::Create(Shader::Find(BoxShader));
    if (!pictureMaterial) pictureMaterial = Material::Create(Shader::Find(PictureShader));
    // Whatever could not be made stays null and is tried again at the next Submit. Until both
    // materials exist, nothing is drawn.
    if (!quad) quad = PrimitiveMesh(Primitive::Quad);
    return boxMaterial && pictureMaterial;
}

// The context is taken by value, so the opacity and clip set here reach the children but not the
// siblings.
void UIDrawing::Draw(UIElement& element, Context context) {
    context.opacity *= element.ResolvedStyle().opacity.value_or(1.0f);
    if (!element.IsShown() || context.opacity <= 0.0f) return;

    // An element without an area draws nothing itself, but its children may have boxes of their
    // own and are still visited.
    if (element.Box().width > 0.0f && element.Box().height > 0.0f) {
        DrawBox(element, context);
        DrawImage(element, context);
        DrawPainting(element, context);
        if (const auto* label = dynamic_cast<const Label*>(&element)) DrawText(*label, context);
    }
    // The clip narrows after the view has drawn itself, so its own background and border aren't
    // cut to the content box.
    if (dynamic_cast<const ScrollView*>(&element)) {
        context.clip = Intersection(context.clip, ToScreen(element.ContentBox()));
    }
    // A copy, since whoever paints may change the tree.
    for (const UIElementPtr& child : std::vector(element.Children())) Draw(*child, context);
}

void UIDrawing::DrawBox(const UIElement& element, const Context& context) {
    const Style& style = element.ResolvedStyle();
    const Color fill = style.backgroundColor.value_or(Colors::Clear);
    const Color border = style.borderColor.value_or(Colors::Clear);
    const Vector4 widths(style.borderWidth.Before(), style.borderWidth.After());
    const Vector4 radii = FittedRadii(style.radius, element.Box().Size());
    const bool hasBorder = border.a > 0.0f && widths != Vector4();
    if (fill.a <= 0.0f && !hasBorder) return;

    const Rect rect = ToScreen(element.Box());
    // A box with square corners and no border has nothing to round or outline, so a plain tinted
    // quad will do.
    if (!hasBorder && radii == Vector4()) return AddPicture(rect, nullptr, fill, context);

    PropertyBlock& properties = AddQuad(*boxMaterial, rect, fill, context);
    properties.Set("_Radii", radii * scale);
    // Rounds to whole pixels with a bias towards fewer: a width of 1 becomes ceil(1.25) = 2 pixels
    // at scale 1.5 and ceil(0.95) = 1 at scale 1.2. Widths of up to a quarter pixel vanish.
    properties.Set("_BorderWidths", glm::ceil(widths * scale - 0.25f));
    properties.Set("_BorderColor", border);
}

void UIDrawing::DrawImage(const UIElement& element, const Context& context) {
    const TexturePtr image = element.ResolvedStyle().backgroundImage.value_or(nullptr);
    if (!image || image->Width() == 0 || image->Height() == 0) return;

    const Rect content = element.ContentBox();
    const Vector2 size(image->Width(), image->Height());
    // The smaller ratio fits the whole image inside and keeps its proportions. A 200x100 image in
    // a 100x100 content box is scaled by min(0.5, 1) and drawn as 100x50 in the middle.
    const Vector2 half = size * std::min(content.width / size.x, content.height / size.y) * 0.5f;
    AddPicture(ToScreen(Rect::FromMinMax(content.Center() - half, content.Center() + half)), image, Colors::White,
               context);
}

void UIDrawing::DrawPainting(const UIElement& element, const Context& context) {
    Painter painter(element.ContentBox().Size());
    // Handlers run for each frame, even without a rasterizer, since the shapes they add are what
    // tells whether the texture is still current.
    element.Paint.Raise(painter);
    Rasterizer* rasterizer = Scene::Current().Ports().rasterizer;
    if (painter.Shapes().empty() || !rasterizer) return;

    Pictures& made = PicturesOf(element);
    if (made.shapes != painter.Shapes() || made.paintedSize != painter.Size()) {
        made.shapes = painter.Shapes();
        made.paintedSize = painter.Size();
        made.painting = std::make_shared<Texture>("UI Painting", rasterizer->Draw(painter, scale), PixelForPixel);
    }
    AddPicture(RectOf(*made.painting, ToScreen(element.ContentBox()).Min()), made.painting, Colors::White, context);
}

void UIDrawing::DrawText(const Label& label, const Context& context) {
    Typesetter* typesetter = Scene::Current().Ports().typesetter;
    if (label.Text().empty() || !typesetter) return;

    const Rect content = label.ContentBox();
    const TextBlock block = label.Block(content.width + LayoutSlack);
    // With font size 20, no outline and scale 1.5, the margin is 3 * 1.5 = 4.5, rounded up to 5
    // pixels.
    const int margin = CeilToInt((block.outlineWidth + block.size * OverhangShare) * scale);
    Pictures& made = PicturesOf(label);
    if (made.block != block) {
        made.block = block;
        made.blockSize = typesetter->Measure(block);
        made.text = std::make_shared<Texture>("UI Text", typesetter->Draw(block, scale, margin), PixelForPixel);
    }

    // Centres the text vertically. Text taller than the content box gets a negative indent and
    // sticks out equally above and below.
    const Vector2 indent(block.Indent(content.width, made.blockSize.x), (content.height - made.blockSize.y) * 0.5f);
    // The margin is a whole number of pixels, so subtracting it after rounding keeps the texture
    // on the pixel grid.
    const Vector2 corner = glm::round((content.Min() + indent) * scale) - static_cast<float>(margin);
    AddPicture(RectOf(*made.text, corner), made.text, Colors::White, context);
}

void UIDrawing::AddPicture(const Rect& screenRect, TexturePtr texture, const Color& tint, const Context& context) {
    AddQuad(*pictureMaterial, screenRect, tint, context).Set(Property::BaseMap, std::move(texture));
}

PropertyBlock& UIDrawing::AddQuad(const Material& material, const Rect& screenRect, const Color& color,
                                  const Context& context) {
    // The list keeps this block's address. A deque doesn't move its elements when one is added at
    // the end, whereas a growing vector would leave earlier quads with dangling pointers.
    PropertyBlock& properties = quadProperties.emplace_back();
    properties.Set("_Rect", Vector4(screenRect.Min(), screenRect.Max()));
    properties.Set("_Opacity", context.opacity);
    properties.Set(Property::BaseColor, color);

    // The quad covers just the part inside the clip, while `_Rect` still carries the whole
    // rectangle.
    const Rect shown = Intersection(screenRect, context.clip);
    const Matrix4x4 placement = ComposeMatrix({shown.Center(), 0.0f}, {}, {shown.Size(), 1.0f});
    context.list.overlay.push_back({quad.get(), &material, &properties, placement});
    // Callers may go on setting properties after the quad is listed, because the list points at
    // this same block.
    return properties;
}

UIDrawing::Pictures& UIDrawing::PicturesOf(const UIElement& element) {
    Pictures& made = pictures[&element];
    made.isInUse = true;
    return made;
}

Rect UIDrawing::ToScreen(const Rect& panelRect) const {
    // Rounds both corners and not the size, so boxes that share an edge share it on screen too: an
    // edge at 33.3 lands on pixel 50 for both at scale 1.5.
    return Rect::FromMinMax(glm::round(panelRect.Min() * scale), glm::round(panelRect.Max() * scale));
}

}  // namespace engine
