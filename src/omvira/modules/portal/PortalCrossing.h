#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

enum class PortalState { Outside, Inside, Behind };

/// Tells from the camera's path on which side of the door the user is, and how they got there. The door stands on the
/// origin in the x-y plane, and its front faces +z.
class PortalCrossing {
public:
    static constexpr float HeightMargin = 0.4f;  ///< metres above and below the opening that still count as through it

    PortalCrossing(float doorWidth, float doorHeight);

    [[nodiscard]] PortalState State() const { return state; }

    /// Takes the camera's position in the door's space. True when the state has changed.
    bool Update(const Vector3& local);

private:
    [[nodiscard]] bool ThroughDoor(const Vector3& from, const Vector3& to) const;

    float halfWidth;
    float height;
    std::optional<Vector3> last;
    PortalState state = PortalState::Outside;
};

}  // namespace omvira
