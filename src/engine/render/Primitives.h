#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/EnumNames.h"

namespace engine {

/// Each is centred on its origin and fills a unit cube, except that a capsule is 2 tall and a quad is flat.
/// A quad lies in x-y and is seen from −z. Cylinder and cone stand upright; the ridge of a prism runs along z.
enum class Primitive { Cube, Sphere, Capsule, Quad, Cylinder, Cone, Prism };
constexpr auto NamesOf(Primitive) {
    return Names("cube", "sphere", "capsule", "quad", "cylinder", "cone", "prism");
}

/// Shared by all who use that shape.
MeshPtr PrimitiveMesh(Primitive primitive);

/// Gives an object the shape's renderer and the collider that fits it. Without a material it is lit and white.
MeshRenderer& AddPrimitive(SceneObject& object, Primitive primitive, MaterialPtr material = nullptr);

/// A new object that draws a quad and has no collider. Without a material it is lit and white.
MeshRenderer& CreateQuad(std::string name, SceneObject* parent, MaterialPtr material);

}  // namespace engine
