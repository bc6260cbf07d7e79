#pragma once

#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/UIElement.h"

namespace engine {

class UIDrawing;
class UIPointers;

/// A tree of elements over the whole screen: the panel. Its points are UI pixels from the top left.
class UIDocument final : public Drawable {
public:
    /// UI pixels along the screen's shorter side, whatever its resolution.
    static constexpr float ShortSide = 720.0f;

    UIDocument();
    ~UIDocument() override;

    /// The top level of a document file: `styles`, a list of rules, and `elements`, the children of the root.
    /// assets/hud.json describes the format.
    void ListFields(Fields& fields) override;

    /// It fills the panel and is not picked.
    [[nodiscard]] const UIElementPtr& Root() const { return root; }

    [[nodiscard]] Vector2 PanelSize() const;
    /// For screen pixels from the top left.
    [[nodiscard]] Vector2 ScreenToPanel(const Vector2& flippedScreenPoint) const;

    /// The topmost element there that is shown and pickable, or none.
    UIElementPtr Pick(const Vector2& panelPoint);

    /// The first shown element of that name; else the button, or else the label, that shows that text; or none.
    UIElementPtr FindVisible(std::string_view captionOrName);
    /// In screen pixels from the bottom left, as input has them.
    Rect ScreenRect(const UIElement& element);
    /// Whether a press in the middle of the element would land on it or on one of its children.
    bool IsReachable(const UIElement& element);
    /// Of the labels and buttons that are shown, in the order of the tree.
    std::vector<std::string> VisibleTexts();

    /// Brings every element's resolved style and box up to date. The calls above do so themselves.
    void UpdateLayout();

    void Submit(DrawList& list) override;

    /// The panel, and so the root, has got its first size or another one.
    Event<> GeometryChanged;

private:
    void BeginFrame() override;
    void OnDisable() override;

    void RunTimers();
    /// Returns whether anything in the branch has changed.
    bool Restyle(UIElement& element, bool isForced);
    [[nodiscard]] Style Resolve(const UIElement& element) const;

    UIElementPtr root;
    StyleSheet styles;
    std::unique_ptr<UIPointers> pointers;
    std::unique_ptr<UIDrawing> drawing;
    Vector2 announcedSize;
    Vector2 laidOutSize;
};

}  // namespace engine
