/*
 * Connects the edit panel's elements to the selected object. `Show` sets the target, looks up its
 * video and fills in the texts and controls, then leaves the changing values to `Refresh`. Pose
 * buttons and the slider go through `Edit`, which changes the object's manipulator and refreshes,
 * so the panel shows what the object took on rather than what was asked for. Closing and deleting
 * are passed to the interaction controller.
 */
#include "omvira/hud/EditPanel.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/VideoSurface.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/hud/HudView.h"
#include "omvira/hud/TransformFormatter.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/interaction/ObjectManipulator.h"

namespace omvira {

// `Require` throws on a missing element, while the media button is found with `Find` and may be
// null. The two rows are the parents of the left and lower buttons, so these members must stay
// declared after the buttons they are read from, and hiding a row hides everything in that parent.
EditPanel::EditPanel(const UIElement& hudRoot, OmviraManager& omviraManager, InteractionController& controller)
    : manager(&omviraManager),
      interaction(&controller),
      root(HudView::Require(hudRoot, Panel)),
      title(HudView::Require(hudRoot, Title)),
      info(HudView::Require(hudRoot, Info)),
      values(HudView::Require(hudRoot, Values)),
      scale(HudView::Require(hudRoot, Scale)),
      labelButton(HudView::Require(hudRoot, LabelButton)),
      deleteButton(HudView::Require(hudRoot, DeleteButton)),
      closeButton(HudView::Require(hudRoot, CloseButton)),
      rotateLeftButton(HudView::Require(hudRoot, RotateLeftButton)),
      rotateRightButton(HudView::Require(hudRoot, RotateRightButton)),
      lowerButton(HudView::Require(hudRoot, LowerButton)),
      raiseButton(HudView::Require(hudRoot, RaiseButton)),
      resetButton(HudView::Require(hudRoot, ResetButton)),
      mediaButton(hudRoot.Find<Button>("edit-media")),
      rotateRow(rotateLeftButton->Parent()->shared_from_this()),
      heightRow(lowerButton->Parent()->shared_from_this()) {
    // Runs only once every lookup has succeeded. The handlers capture `this`, so the panel must
    // stay at one address.
    WireButtons();
}

void EditPanel::Show(OmviraObject* selected) {
    target = selected;
    HudView::SetShown(*root, selected != nullptr);
    if (!selected) return;

    // Inactive children count too, so a video that is switched off still gets its button. An
    // object without one sets `media` to null.
    media = selected->Object().GetComponentInChildren<VideoSurface>(Lookup::IncludeInactive);
    ShowTexts();
    ShowControls();
    // Comes after `ShowControls`, which sets the slider's range, so that the value is set against
    // the current limits.
    Refresh();
}

void EditPanel::Refresh() {
    // Without a target there is nothing to read, so a refresh hides the panel instead.
    if (!target) return HudView::SetShown(*root, false);

    const ObjectManipulator* manipulator = target->Manipulator();
    // An object without a manipulator still shows its pose: the yaw comes from its rotation, and
    // the scale reads 1 with the slider disabled.
    const float yaw = manipulator ? manipulator->YawDegrees() : EulerAngles(target->Object().Rotation()).y;
    const float multiplier = manipulator ? manipulator->ScaleMultiplier() : 1.0f;
    const Vector3 position = target->Object().Position();
    values->SetText(target->HasSurface()
                        ? TransformFormatter::Format(position, target->HeightAboveSurface(), yaw, multiplier)
                        : TransformFormatter::Format(position, yaw, multiplier));
    scale->SetValue(multiplier);
    scale->SetEnabled(manipulator != nullptr);
    // The captions here and on the media button name what a click will do, not the present state.
    labelButton->SetText(target->IsLabelVisible() ? "Hide Card" : "Show Card");
    if (mediaButton && media) mediaButton->SetText(media->WantsPlaying() ? "Pause" : "Play");
}

bool EditPanel::IsVisible() const {
    // The class on the element is the only record of visibility; there is no flag to keep in step
    // with it.
    return !root->HasClass(HudView::HiddenClass);
}

void EditPanel::WireButtons() {
    WireEdit(*rotateLeftButton, [](ObjectManipulator& object) { object.RotateYaw(-RotateStepDegrees); });
    WireEdit(*rotateRightButton, [](ObjectManipulator& object) { object.RotateYaw(RotateStepDegrees); });
    WireEdit(*lowerButton, [](ObjectManipulator& object) { object.Raise(-RaiseStepMeters); });
    WireEdit(*raiseButton, [](ObjectManipulator& object) { object.Raise(RaiseStepMeters); });
    WireEdit(*resetButton, [](ObjectManipulator& object) { object.ResetPose(); });
    // The slider sets the multiplier outright, unlike the buttons for turning and raising, which
    // add a step to the current pose.
    subscriptions += scale->Changed.Subscribe(
        [this](float value) { Edit([value](ObjectManipulator& object) { object.SetScaleMultiplier(value); }); });

    subscriptions += labelButton->Clicked.Subscribe([this] { ToggleLabel(); });
    if (mediaButton) subscriptions += mediaButton->Clicked.Subscribe([this] { ToggleMedia(); });
    subscriptions += closeButton->Clicked.Subscribe([this] {
        // The handler hides nothing itself; the panel goes when `Show` is given none or `Refresh`
        // finds no target.
        if (interaction) interaction->ClearSelection();
    });
    subscriptions += deleteButton->Clicked.Subscribe([this] {
        if (interaction) interaction->DeleteSelected();
    });
}

void EditPanel::WireEdit(Button& button, std::function<void(ObjectManipulator&)> change) {
    // The change is moved into the handler because it has to outlive this call.
    subscriptions += button.Clicked.Subscribe([this, change = std::move(change)] { Edit(change); });
}

void EditPanel::Edit(const std::function<void(ObjectManipulator&)>& change) {
    // `IsManipulatable` must hold only while there is a manipulator, since the next line
    // dereferences it.
    if (!target || !target->IsManipulatable()) return;
    change(*target->Manipulator());
    Refresh();
}

void EditPanel::ToggleLabel() {
    if (target) target->ToggleLabel();
    Refresh();
}

void EditPanel::ToggleMedia() {
    if (media) media->TogglePlay();
    Refresh();
}

void EditPanel::ShowTexts() {
    const InfoLabelData& data = target->Info();
    // Objects without a title of their own go by their display name.
    title->SetText(IsBlank(data.title) ? target->DisplayName() : WithoutMarkup(data.title));
    info->SetText(WithoutMarkup(data.body));
    HudView::SetShown(*info, !IsBlank(data.body));
}

void EditPanel::ShowControls() {
    labelButton->SetEnabled(target->HasLabel());
    // Only placed objects can be deleted from here.
    HudView::SetShown(*deleteButton, target->IsPlaced());
    if (mediaButton) HudView::SetShown(*mediaButton, media != nullptr);
    // The pose controls are hidden as a whole for an object that cannot be manipulated, and the
    // values go with them.
    for (const UIElementPtr& control :
         std::initializer_list<UIElementPtr>{values, scale, rotateRow, heightRow, resetButton}) {
        HudView::SetShown(*control, target->IsManipulatable());
    }

    // The limits may be configured in either order: (3, 0.5) still gives a range of 0.5 to 3. The
    // defaults serve when there is no manager.
    const Vector2 limits = manager ? manager->Config().scaleLimits : OmviraConfig::DefaultScaleLimits;
    scale->SetRange(std::min(limits.x, limits.y), std::max(limits.x, limits.y));
}

}  // namespace omvira
