#pragma once

#include <deque>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/render/PropertyBlock.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Painter.h"

namespace engine {

/// Turns a laid-out tree into quads of the overlay. Texts and paintings stay on the GPU while they stay the same.
class UIDrawing {
public:
    void Submit(UIElement& root, float screenPixelsPerUnit, DrawList& list);

private:
    /// What an element takes over from its ancestors.
    struct Context {
        DrawList& list;
        Rect clip;  ///< screen pixels
        float opacity;
    };

    /// The pictures made for one element, with what they were made from.
    struct Pictures {
        TextBlock block;
        Vector2 blockSize;
        TexturePtr text;
        std::vector<Painter::Shape> shapes;
        Vector2 paintedSize;
        TexturePtr painting;
        bool isInUse = false;
    };

    bool TryCreateMaterials();
    void Draw(UIElement& element, Context context);
    void DrawBox(const UIElement& element, const Context& context);
    void DrawImage(const UIElement& element, const Context& context);
    void DrawPainting(const UIElement& element, const Context& context);
    void DrawText(const Label& label, const Context& context);

    void AddPicture(const Rect& screenRect, TexturePtr texture, const Color& tint, const Context& context);
    PropertyBlock& AddQuad(const Material& material, const Rect& screenRect, const Color& color,
                           const Context& context);
    Pictures& PicturesOf(const UIElement& element);
    /// On whole screen pixels, so that edges are sharp.
    [[nodiscard]] Rect ToScreen(const Rect& panelRect) const;

    MeshPtr quad;
    MaterialPtr boxMaterial;
    MaterialPtr pictureMaterial;
    float scale = 0.0f;
    std::deque<PropertyBlock> quadProperties;
    std::unordered_map<const UIElement*, Pictures> pictures;  ///< the keys are only compared
};

}  // namespace engine
