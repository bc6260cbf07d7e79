#pragma once

#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"
#include "engine/render/Environment.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

/// One draw. What it points to belongs to the component that submitted it, and stands until the frame is drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* overrides = nullptr;
    Matrix4x4 localToWorld;

    /// When there are any, the mesh is drawn once for each, placed by `localToWorld` times that matrix.
    std::vector<Matrix4x4> instances;
};

/// Everything that one picture shows.
struct DrawList {
    /// What the scene would draw now: culled, and sorted into the order of drawing.
    static DrawList Collect();

    Vector2Int screenSize;
    float seconds = 0.0f;            ///< the frame clock, for shaders that move
    const Camera* camera = nullptr;  ///< without one, only the overlay is drawn
    Environment environment;
    std::vector<const Light*> lights;
    std::vector<DrawItem> items;

    /// Drawn last and in the order given, without depth, in a world of screen pixels from the top left.
    std::vector<DrawItem> overlay;
};

}  // namespace engine
