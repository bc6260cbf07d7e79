#pragma once

#include "ar/Plane.h"
#include "engine/core/Event.h"

namespace ar {

/// What new planes are drawn with. A plane has no renderer for a material that is missing.
struct PlaneTemplate {
    /// A grid and its outline.
    static PlaneTemplate Default();

    MaterialPtr fill;
    MaterialPtr edge;
};

/// Keeps one object under the origin for each plane of the provider.
class PlaneManager final : public Component {
public:
    /// Oldest first, subsumed ones included.
    [[nodiscard]] const std::vector<Plane*>& Planes() const { return planes; }
    [[nodiscard]] Plane* Find(TrackableId id) const;

    PlaneTemplate planeTemplate;
    PlaneDetection requestedDetection = PlaneDetection::Horizontal;

    Event<const Changes<Plane>&> PlanesChanged;

private:
    void BeginFrame() override;

    Plane& CreatePlane();

    /// Their objects are the manager's: nobody else destroys them.
    std::vector<Plane*> planes;
};

}  // namespace ar
