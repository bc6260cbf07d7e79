#pragma once

#include <vector>

#include "ar/Forward.h"
#include "ar/Prelude.h"
#include "engine/math/Pose.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace ar {

enum class RaycastTarget { PlanePolygons, Depth };

/// In the world. Valid until the frame's end.
struct Hit {
    Pose pose;  ///< on a plane, its up axis is the plane's normal
    float distance = 0.0f;
    Plane* plane = nullptr;  ///< none for a hit on depth
};

/// Casts rays from the origin's camera into the real room.
class RaycastManager final : public Component {
public:
    /// Replaces `hits`, nearest first; true when there are any. Nothing is hit while the session is not tracking.
    bool Raycast(const Vector2& screenPoint, RaycastTarget target, std::vector<Hit>& hits) const;

private:
    void CastAtPlanes(const Ray& worldRay, std::vector<Hit>& hits) const;
    void CastAtDepth(const Ray& worldRay, std::vector<Hit>& hits) const;
};

}  // namespace ar
