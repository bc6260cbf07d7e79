#pragma once

#include "engine/math/Pose.h"
#include "omvira/Prelude.h"

namespace omvira {

/// How fast the phone is swung about. Depth that is taken in a hurry is blurred, and does not fit the pose.
class CameraSpeed {
public:
    static constexpr float MaxTurnDegreesPerSecond = 60.0f;
    static constexpr float MaxMetersPerSecond = 1.5f;
    static constexpr float MinFrameSeconds = 0.001f;

    void StartAt(const Pose& pose) { lastPose = pose; }

    void Track(const Pose& pose, float deltaSeconds) {
        const float seconds = std::max(deltaSeconds, MinFrameSeconds);
        turnSpeed = Angle(lastPose.rotation, pose.rotation) / seconds;
        moveSpeed = Distance(lastPose.position, pose.position) / seconds;
        lastPose = pose;
    }

    [[nodiscard]] bool TurnsSlowly() const { return turnSpeed <= MaxTurnDegreesPerSecond; }
    [[nodiscard]] bool MovesSlowly() const { return moveSpeed <= MaxMetersPerSecond; }

private:
    Pose lastPose;
    float turnSpeed = 0.0f;
    float moveSpeed = 0.0f;
};

}  // namespace omvira
