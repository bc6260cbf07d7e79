/*
 * Builds closed lines: `Circle` supplies points and `Add` turns a list of points into a renderer
 * on an object.
 */
#include "omvira/core/utility/LineLoop.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace omvira::LineLoop {

LineRenderer& Add(SceneObject& object, std::vector<Vector3> points, float widthMeters, MaterialPtr material,
                  const Color& color) {
    auto& line = object.AddComponent<LineRenderer>();
    line.points = std::move(points);
    // The renderer joins the last point to the first, so callers do not repeat the first point.
    line.loop = true;
    line.width = widthMeters;
    line.color = color;
    line.material = material ? std::move(material) : Material::Create(Shader::Find(Shader::Unlit));
    return line;
}

std::vector<Vector3> Circle(float radius, int segments) {
    std::vector<Vector3> points;
    for (int i = 0; i < segments; ++i) {
        // Four segments give 0, 90, 180 and 270 degrees; 360 is left out. Zero segments give an
        // empty list.
        const float angle = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
    }
    return points;
}

}  // namespace omvira::LineLoop
