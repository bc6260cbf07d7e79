#pragma once

#include "ar/Provider.h"
#include "engine/scene/Component.h"

namespace ar {

/// A flat patch that the phone has found. Its object's pose is the plane's; the object carries a `MeshRenderer` for
/// the fill and a `LineRenderer` for the outline when the manager's template has their materials.
class Plane final : public Component {
public:
    [[nodiscard]] TrackableId Id() const { return data.id; }
    [[nodiscard]] PlaneAlignment Alignment() const { return data.alignment; }
    /// Facing up or down.
    [[nodiscard]] bool IsHorizontal() const { return data.alignment != PlaneAlignment::Vertical; }
    [[nodiscard]] TrackingState State() const { return data.state; }

    /// In the world.
    [[nodiscard]] Vector3 Normal() const;

    /// A convex polygon; (u, v) is the object's local point (u, 0, v).
    [[nodiscard]] const std::vector<Vector2>& Boundary() const { return data.boundary; }
    /// Of the rectangle around the boundary, along the plane's own x and z.
    [[nodiscard]] Vector2 Size() const { return size; }
    [[nodiscard]] float Area() const { return size.x * size.y; }

    /// The plane that has taken this one over, or none.
    [[nodiscard]] Plane* SubsumedBy() const { return subsumedBy; }

    /// It is drawn only while it is tracked at least this well, and never once it is subsumed.
    void SetVisibilityThreshold(TrackingState threshold);

private:
    friend class PlaneManager;

    void Apply(const PlaneData& newData);
    void RefreshShape();
    void RefreshVisibility();

    PlaneData data;
    Vector2 size;
    Ref<Plane> subsumedBy;
    TrackingState visibilityThreshold = TrackingState::Limited;
};

}  // namespace ar
