#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Forward.h"
#include "omvira/Prelude.h"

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
