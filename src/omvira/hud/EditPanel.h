#pragma once

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "omvira/Prelude.h"
#include "omvira/hud/HudView.h"

namespace omvira {

class InteractionController;
class ObjectManipulator;
class OmviraManager;
class OmviraObject;
class VideoSurface;

/// Shows the selected object's texts and pose, and lets the user change it.
class EditPanel {
public:
    static constexpr float RotateStepDegrees = 15.0f;
    static constexpr float RaiseStepMeters = 0.02f;

    /// The elements that the panel looks up, by kind and name.
    static constexpr HudView::Named<UIElement> Panel{"edit-panel"};
    static constexpr HudView::Named<Label> Title{"edit-title"};
    static constexpr HudView::Named<Label> Info{"edit-info"};
    static constexpr HudView::Named<Label> Values{"edit-values"};
    static constexpr HudView::Named<Slider> Scale{"edit-scale"};
    static constexpr HudView::Named<Button> LabelButton{"edit-label"};
    static constexpr HudView::Named<Button> DeleteButton{"edit-delete"};
    static constexpr HudView::Named<Button> CloseButton{"edit-close"};
    static constexpr HudView::Named<Button> RotateLeftButton{"edit-rotate-left"};
    static constexpr HudView::Named<Button> RotateRightButton{"edit-rotate-right"};
    static constexpr HudView::Named<Button> LowerButton{"edit-lower"};
    static constexpr HudView::Named<Button> RaiseButton{"edit-raise"};
    static constexpr HudView::Named<Button> ResetButton{"edit-reset"};
    /// Every element that the panel cannot do without: a HUD file that lacks one is refused.
    static constexpr std::array<HudView::Required, 13> RequiredElements{
        Panel,       Title,        Info,        Values,           Scale,
        LabelButton, DeleteButton, CloseButton, RotateLeftButton, RotateRightButton,
        LowerButton, RaiseButton,  ResetButton};

    /// Throws a `HudView::MissingElementException`, with nothing wired, when the document lacks an element.
    EditPanel(const UIElement& hudRoot, OmviraManager& omviraManager, InteractionController& controller);
    EditPanel(const EditPanel&) = delete;
    EditPanel& operator=(const EditPanel&) = delete;

    /// None hides the panel.
    void Show(OmviraObject* selected);
    void Refresh();
    [[nodiscard]] bool IsVisible() const;

private:
    void WireButtons();
    void WireEdit(Button& button, std::function<void(ObjectManipulator&)> change);
    void Edit(const std::function<void(ObjectManipulator&)>& change);
    void ToggleLabel();
    void ToggleMedia();

    void ShowTexts();
    void ShowControls();

    Ref<OmviraManager> manager;
    Ref<InteractionController> interaction;
    UIElementPtr root;
    LabelPtr title;
    LabelPtr info;
    LabelPtr values;
    SliderPtr scale;
    ButtonPtr labelButton;
    ButtonPtr deleteButton;
    ButtonPtr closeButton;
    ButtonPtr rotateLeftButton;
    ButtonPtr rotateRightButton;
    ButtonPtr lowerButton;
    ButtonPtr raiseButton;
    ButtonPtr resetButton;
    ButtonPtr mediaButton;  ///< optional
    UIElementPtr rotateRow;
    UIElementPtr heightRow;
    Ref<OmviraObject> target;
    Ref<VideoSurface> media;
    Subscriptions subscriptions;
};

}  // namespace omvira
