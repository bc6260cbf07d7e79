/*
 * Applies moves, turns and size changes to the object that carries this component, and can take
 * them back. Initialize records the base scale, the limits and the local pose that ResetPose
 * returns to, so it has to run once the object stands in place. Heights and the reset pose are
 * kept in the parent's space, while MoveTo and RotateYaw work in the world.
 */
#include "omvira/interaction/ObjectManipulator.h"

#include "engine/scene/SceneObject.h"
#include "omvira/interaction/ManipulationMath.h"

namespace omvira {

void ObjectManipulator::Initialize(const Vector3& placedScale, const Vector2& limits, bool isMovable) {
    canMove = isMovable;
    baseScale = placedScale;
    scaleLimits = {std::min(limits.x, limits.y), std::max(limits.x, limits.y)};
    initialLocalPose = Object().LocalPose();
    SetScaleMultiplier(1.0f);
}

void ObjectManipulator::MoveTo(const Vector3& worldPosition) {
    Object().SetPosition(worldPosition);
}

float ObjectManipulator::YawDegrees() const {
    return EulerAngles(Object().LocalRotation()).y;
}

void ObjectManipulator::RotateYaw(float degrees) {
    const Vector3 axis = onWall ? Object().Forward() : UpAxis();
    // The new turn is multiplied on the left because the axis is given in world space.
    Object().SetRotation(AngleAxis(degrees, axis) * Object().Rotation());
}

Vector3 ObjectManipulator::UpAxis() const {
    return ParentRotation() * Axis::Up;
}

void ObjectManipulator::Raise(float meters) {
    MoveTo(Object().Position() + UpAxis() * meters);
    // The move is made in the world, but the limit is a local height, so it is checked afterwards.
    if (minLocalHeight && Object().LocalPosition().y < *minLocalHeight) {
        Object().SetLocalPosition(WithY(Object().LocalPosition(), *minLocalHeight));
    }
}

void ObjectManipulator::SetScaleMultiplier(float multiplier) {
    scaleMultiplier = ManipulationMath::ClampScale(multiplier, scaleLimits);
    // The size is always computed from baseScale, so repeated changes do not build on each other.
    Object().SetLocalScale(baseScale * scaleMultiplier);
}

void ObjectManipulator::ResetPose() {
    Object().SetLocalPose(initialLocalPose);
    SetScaleMultiplier(1.0f);
    PoseReset.Raise();
}

void ObjectManipulator::MoveUnder(SceneObject* parent, const Vector3& localPosition) {
    // This must be read before SetParent, because ParentRotation follows the current parent.
    const Quaternion initialWorldRotation = ParentRotation() * initialLocalPose.rotation;
    Object().SetParent(parent);
    Object().SetLocalPosition(localPosition);
    // With yaws only: a reset yaw of 10 under a parent at 90 is 100 in the world, and becomes 70
    // under a parent at 30.
    initialLocalPose = {localPosition, Inverse(ParentRotation()) * initialWorldRotation};
}

Quaternion ObjectManipulator::ParentRotation() const {
    return Object().Parent() ? Object().Parent()->Rotation() : Quaternion();
}

}  // namespace omvira
