#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Pose.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Carries out every change of pose and size that the user asks of a piece of content.
class ObjectManipulator final : public Component {
public:
    /// `placedScale` is the local scale at multiplier 1. The present local pose becomes the one to reset to.
    void Initialize(const Vector3& placedScale, const Vector2& limits, bool isMovable);

    /// May be dragged.
    [[nodiscard]] bool CanMove() const { return canMove; }
    void MoveTo(const Vector3& worldPosition);

    /// The local yaw, in 0…360.
    [[nodiscard]] float YawDegrees() const;
    /// About `UpAxis`, or about the object's own forward axis while it hangs on a wall.
    void RotateYaw(float degrees);

    /// The parent's up in the world.
    [[nodiscard]] Vector3 UpAxis() const;
    /// Along `UpAxis`, but not below `MinLocalHeight`.
    void Raise(float meters);

    [[nodiscard]] float ScaleMultiplier() const { return scaleMultiplier; }
    /// The smallest and the largest multiplier, in that order.
    [[nodiscard]] const Vector2& ScaleLimits() const { return scaleLimits; }
    void SetScaleMultiplier(float multiplier);

    /// Back to the pose and size it was placed with.
    void ResetPose();

    /// Changes the parent and keeps the rotation in the world. The reset pose moves along.
    void MoveUnder(SceneObject* parent, const Vector3& localPosition);

    [[nodiscard]] std::optional<float> MinLocalHeight() const { return minLocalHeight; }
    void SetMinLocalHeight(std::optional<float> height) { minLocalHeight = height; }

    [[nodiscard]] bool OnWall() const { return onWall; }
    void SetOnWall(bool value) { onWall = value; }

    /// Raised by `ResetPose`.
    Event<> PoseReset;

private:
    [[nodiscard]] Quaternion ParentRotation() const;

    Vector3 baseScale{1.0f};
    Vector2 scaleLimits{0.2f, 5.0f};
    float scaleMultiplier = 1.0f;
    Pose initialLocalPose;
    std::optional<float> minLocalHeight;
    bool canMove = true;
    bool onWall = false;
};

}  // namespace omvira
