#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

/// The closed lines that mark things: selection ring, reticle, image outline.
namespace omvira::LineLoop {

/// Gives `object` a closed line through points in its own space. Without a material it is plain and unlit.
LineRenderer& Add(SceneObject& object, std::vector<Vector3> points, float widthMeters, MaterialPtr material,
                  const Color& color = Colors::White);

/// Around the origin in the x-z plane, starting on +x.
std::vector<Vector3> Circle(float radius, int segments);

}  // namespace omvira::LineLoop
