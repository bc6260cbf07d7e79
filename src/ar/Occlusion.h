#pragma once

#include "ar/Provider.h"
#include "engine/scene/Component.h"

namespace ar {

enum class DepthMode { Off, Fastest };
enum class OcclusionPreference { NoOcclusion, Environment };

/// Environment depth, for the camera on its object. Depth flows only while it is active and enabled.
class Occlusion final : public Component {
public:
    /// What the running provider says of depth images; none while no provider runs.
    [[nodiscard]] std::optional<Support> DepthSupport() const;

    /// The newest raw depth image, and the confidence image that belongs to it.
    [[nodiscard]] std::optional<CpuImage> TryAcquireRawDepth() const;
    [[nodiscard]] std::optional<CpuImage> TryAcquireConfidence() const;

    /// The depth that is to hide virtual content; none while nothing is to be hidden.
    [[nodiscard]] std::optional<CpuImage> TryAcquireOccludingDepth() const;

    DepthMode requestedDepthMode = DepthMode::Fastest;
    bool temporalSmoothing = false;
    OcclusionPreference requestedPreference = OcclusionPreference::Environment;

private:
    [[nodiscard]] std::optional<DepthImages> TryAcquire(DepthKind kind) const;
};

}  // namespace ar
