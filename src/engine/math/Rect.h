/*
 * Stores a rectangle as its lower corner and size, and works out the other corner, the centre and
 * the tests from these.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(const Vector2& min, const Vector2& max) {
        // Reversed corners give a negative size, and such a rectangle contains no point.
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The lower edges belong to the rectangle, the upper ones do not.
    [[nodiscard]] bool Contains(const Vector2& point) const {
        // With x 0 and width 10, 0 is inside and 10 is not, so neighbours never share a point.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    [[nodiscard]] bool Overlaps(const Rect& other) const {
        // Strict comparisons: rectangles that merely touch do not overlap.
        return x < other.Max().x && other.x < Max().x && y < other.Max().y && other.y < Max().y;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
