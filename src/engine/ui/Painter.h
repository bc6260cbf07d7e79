#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

enum class LineCap { Flat, Round };

/// Records vector shapes in an element's content box: UI pixels from its top left, y down.
class Painter {
public:
    /// A path that was stroked, or filled by the non-zero rule.
    struct Shape {
        std::vector<std::vector<Vector2>> lines;
        Color color;
        bool isFilled = false;
        float lineWidth = 1.0f;
        LineCap lineCap = LineCap::Flat;

        bool operator==(const Shape&) const = default;
    };

    explicit Painter(const Vector2& contentSize) : size(contentSize) {}

    [[nodiscard]] const Vector2& Size() const { return size; }
    [[nodiscard]] const std::vector<Shape>& Shapes() const { return shapes; }

    void BeginPath() { path.clear(); }
    void MoveTo(const Vector2& point) { path.push_back({point}); }
    void LineTo(const Vector2& point);
    /// Clockwise on the screen: 0° lies to the right of the centre, 270° above it.
    void Arc(const Vector2& center, float radius, float fromDegrees, float toDegrees);

    void Stroke() { shapes.push_back({path, strokeColor, false, lineWidth, lineCap}); }
    void Fill() { shapes.push_back({path, fillColor, true}); }

    Color strokeColor = Colors::Black;
    Color fillColor = Colors::Black;
    float lineWidth = 1.0f;
    LineCap lineCap = LineCap::Flat;

private:
    Vector2 size;
    std::vector<std::vector<Vector2>> path;
    std::vector<Shape> shapes;
};

}  // namespace engine
