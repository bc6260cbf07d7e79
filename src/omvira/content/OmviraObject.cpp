/*
 * Ties an object's label, selection indicator and manipulator together and hangs the object from a
 * holder. The label's visibility follows from a stored wish and from whether the object is shown,
 * so disabling the object hides the label without losing the wish. The holder belongs to the
 * object and is destroyed with it.
 */
#include "omvira/content/OmviraObject.h"

#include "engine/scene/SceneObject.h"
#include "omvira/content/InfoLabel.h"
#include "omvira/content/SelectionIndicator.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/interaction/ObjectManipulator.h"
#include "omvira/scanner/SurfaceHolder.h"

namespace omvira {

void OmviraObject::Initialize(std::string name, InfoLabelData infoData, ObjectManipulator* objectManipulator,
                              InfoLabel* infoLabel, SelectionIndicator& selectionIndicator, bool placed) {
    displayName = std::move(name);
    info = std::move(infoData);
    manipulator = objectManipulator;
    label = infoLabel;
    indicator = &selectionIndicator;
    isPlaced = placed;
    // Adopts the label's present visibility as the wish that `ApplyLabel` works from.
    SetLabelVisible(IsLabelVisible());

    // A reset hangs it on its first wall again, unturned.
    if (manipulator) {
        poseReset = manipulator->PoseReset.Subscribe([this] {
            if (isOnWall) wallRotation = Object().Rotation();
        });
    }
}

void OmviraObject::SetSelected(bool selected) {
    if (indicator) indicator->SetVisible(selected);
    // Deselecting leaves a label visible if it was meant to show from the start.
    if (showsLabelOnSelect) SetLabelVisible(selected || info.showOnStart);
}

bool OmviraObject::IsLabelVisible() const {
    return label && label->IsVisible();
}

void OmviraObject::SetLabelVisible(bool visible) {
    labelWanted = visible;
    ApplyLabel();
}

void OmviraObject::SetOnWall(const Quaternion& rotation) {
    wallRotation = rotation;
    isOnWall = true;
    if (manipulator) manipulator->SetOnWall(true);
}

void OmviraObject::SetAnchorHolder(SceneObject* holder) {
    anchorHolder = holder;
    surfaceHolder = holder ? holder->GetComponent<SurfaceHolder>() : nullptr;
    // On a surface holder the local height may not go below 0; with any other holder the limit is
    // lifted.
    if (manipulator) manipulator->SetMinLocalHeight(surfaceHolder ? std::optional(0.0f) : std::nullopt);
}

bool OmviraObject::HasSurface() const {
    return surfaceHolder && surfaceHolder->HasSurface();
}

float OmviraObject::HeightAboveSurface() const {
    return surfaceHolder ? Object().LocalPosition().y : 0.0f;
}

void OmviraObject::HangFrom(SurfaceHolder& holder) {
    SceneObject* previous = anchorHolder;
    SetAnchorHolder(&holder.Object());
    StandOnHolder();
    // Destroyed only after the object has moved to its new parent, since destroying a parent takes
    // its children along. Hanging from the same holder again keeps it.
    if (previous != anchorHolder) ObjectUtility::SafeDestroy(previous);
}

void OmviraObject::StandOnHolder() {
    if (!surfaceHolder) return;
    if (manipulator) return manipulator->MoveUnder(&surfaceHolder->Object(), {});

    Object().SetParent(&surfaceHolder->Object());
    Object().SetLocalPosition({});
}

void OmviraObject::OnEnable() {
    ApplyLabel();
}

void OmviraObject::OnDisable() {
    ApplyLabel();
}

void OmviraObject::OnDestroy() {
    // The label is a root object, not a child, so it has to be destroyed explicitly.
    if (label) label->Object().Destroy();
    ObjectUtility::SafeDestroy(anchorHolder.Get());
}

void OmviraObject::ApplyLabel() {
    if (label) label->SetVisible(labelWanted && IsShown());
}

}  // namespace omvira
