#pragma once

#include <optional>

#include "engine/math/Pose.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

class OmviraManager;

/// The ring that shows where a tap on the screen's centre would put the selected placeable.
class PlacementReticle final : public Component {
public:
    static constexpr int Segments = 40;
    static constexpr float Radius = 0.06f;  ///< metres, as are the next two
    static constexpr float LineWidth = 0.006f;
    static constexpr float HeightAboveSurface = 0.003f;

    static PlacementReticle& Create(OmviraManager& omviraManager);

    [[nodiscard]] bool IsShown() const;

private:
    void LateUpdate() override;

    /// Its up axis points out of the floor or wall.
    [[nodiscard]] std::optional<Pose> TryGetCenterPose() const;

    Ref<OmviraManager> manager;
    Ref<LineRenderer> line;
};

}  // namespace omvira
