#pragma once

#include "engine/math/Quaternion.h"
#include "omvira/Prelude.h"

/// The arithmetic of gestures. Scale limits may come in either order.
namespace omvira::ManipulationMath {

inline constexpr float Epsilon = 0.0001f;

/// How far the line between two fingers has turned; positive is counter-clockwise on the screen.
float TwistDeltaDegrees(const Vector2& prevA, const Vector2& prevB, const Vector2& curA, const Vector2& curB);

float PinchScale(float currentScale, float previousDistance, float currentDistance, const Vector2& limits);

/// Each step up multiplies by 1 + `stepFactor`, each step down divides by it.
float StepScale(float currentScale, float steps, float stepFactor, const Vector2& limits);

float ClampScale(float value, const Vector2& limits);

/// The turn about the vertical that points +z from `from` at `target`; none when they are within 1 cm in plan.
Quaternion YawTowards(const Vector3& from, const Vector3& target);

}  // namespace omvira::ManipulationMath
