#pragma once

#include "engine/Forward.h"
#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

/// In the portal's space: the door stands on the origin in the x-y plane, and the world lies on its −z side.
namespace omvira::PortalMeshes {

/// The walls and ceiling around the world, with the door left open.
MeshPtr Shell(float doorWidth, float doorHeight, const Vector3& worldSize);

MeshPtr Doorway(float doorWidth, float doorHeight);

/// The back, sides and top of the world, just within the shell.
MeshPtr Sky(const Vector3& worldSize);

}  // namespace omvira::PortalMeshes
