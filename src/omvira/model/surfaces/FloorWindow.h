#pragma once

#include "engine/render/MeshData.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The square of floor that is drawn around the camera once the whole floor is trusted.
inline constexpr float FloorWindowSize = 12.0f;  ///< m a side
inline constexpr float FloorWindowReach = 3.0f;  ///< m that the camera may travel before the window follows
inline constexpr float FloorWindowQuad = 0.5f;   ///< m a side
inline constexpr float FloorWindowSnap = 1.0f;   ///< m between the centres that the window can have

/// The (x, z) centre of the window for a camera at this map position.
Vector2 FloorWindowCenter(const Vector3& position);

/// Replaces `mesh` by the window, at y = 0.
void BuildFloorWindow(const Vector2& center, MeshData& mesh);

}  // namespace omvira
