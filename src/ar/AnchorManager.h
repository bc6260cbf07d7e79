#pragma once

#include "ar/Anchor.h"

namespace ar {

/// Lets the anchors under the origin be tracked.
class AnchorManager final : public Component {
public:
    /// Active, enabled and backed by a running session. While it is, anchors can be attached to planes.
    [[nodiscard]] bool IsRunning() const;

    /// An anchor on an object of its own, which the caller destroys. It keeps to the plane's surface.
    /// Throws when the manager is not running or the plane is not tracked.
    Anchor& AttachAnchor(const Plane& plane, const Pose& worldPose);
};

}  // namespace ar
