#pragma once

#include "ar/Forward.h"
#include "ar/Provider.h"
#include "engine/scene/Component.h"

namespace ar {

/// Keeps its object at one spot of the real room: the pose that it has when the session first sees it. It works
/// while an `AnchorManager` above it is running.
class Anchor final : public Component {
public:
    explicit Anchor(TrackableId attachedPlane = TrackableId::Invalid) : plane(attachedPlane) {}

    /// The phone has not confirmed it yet.
    [[nodiscard]] bool IsPending() const { return data.isPending; }
    [[nodiscard]] TrackingState State() const { return data.state; }

private:
    void OnEnable() override { TryRegister(); }
    void BeginFrame() override;
    void OnDestroy() override;

    /// The space in which it is tracked, or none while it cannot be.
    SceneObject* TryRegister();

    TrackableId plane;
    TrackableId id = TrackableId::Invalid;
    Provider* provider = nullptr;
    AnchorData data;
};

}  // namespace ar
