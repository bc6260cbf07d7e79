/*
 * Tells a tap from a longer or wider press by distance and duration.
 */
#pragma once

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira::TapClassifier {

/// Both bounds are inclusive.
inline bool IsTap(const Vector2& start, const Vector2& end, float durationSeconds, float maxMovePixels,
                  float maxDurationSeconds) {
    // Squares are compared to save the root: a move of (15, 20) against a limit of 25 gives 625 on
    // both sides.
    return LengthSquared(end - start) <= Square(maxMovePixels) && durationSeconds <= maxDurationSeconds;
}

}  // namespace omvira::TapClassifier
