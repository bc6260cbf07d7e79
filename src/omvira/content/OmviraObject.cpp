#include "omvira/content/OmviraObject.h"

#include "engine/scene/SceneObject.h"
#include "omvira/content/InfoLabel.h"
#include "omvira/content/SelectionIndicator.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/interaction/ObjectManipulator.h"

namespace omvira {

void OmviraObject::Initialize(std::string name, InfoLabelData infoData, ObjectManipulator* objectManipulator,
                              InfoLabel* infoLabel, SelectionIndicator& selectionIndicator, bool placed) {
    displayName = std::move(name);
    info = std::move(infoData);
    manipulator = objectManipulator;
    label = infoLabel;
    indicator = &selectionIndicator;
    isPlaced = placed;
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
}

void OmviraObject::OnEnable() {
    ApplyLabel();
}

void OmviraObject::OnDisable() {
    ApplyLabel();
}

void OmviraObject::OnDestroy() {
    if (label) label->Object().Destroy();
    ObjectUtility::SafeDestroy(anchorHolder.Get());
}

void OmviraObject::ApplyLabel() {
    if (label) label->SetVisible(labelWanted && IsShown());
}

}  // namespace omvira
