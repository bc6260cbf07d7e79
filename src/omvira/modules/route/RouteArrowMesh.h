#pragma once

#include "engine/Forward.h"
#include "omvira/Prelude.h"

/// A flat arrow, 1 m long, that is centred on its origin and points along +z.
namespace omvira::RouteArrowMesh {

inline constexpr float ShaftHalfWidth = 0.14f;  ///< metres
inline constexpr float HeadHalfWidth = 0.34f;
inline constexpr float HeadLength = 0.42f;
inline constexpr float HalfThickness = 0.04f;

MeshPtr Shared();

}  // namespace omvira::RouteArrowMesh
