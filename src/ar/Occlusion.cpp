/*
 * Passes on the provider's depth images as far as the settings allow. The acquiring methods go
 * through `TryAcquire`, which yields nothing without a running provider, while the component is
 * off, or when the depth mode is `Off`.
 */
#include "ar/Occlusion.h"

#include "ar/Session.h"

namespace ar {

std::optional<Support> Occlusion::DepthSupport() const {
    const Provider* provider = Session::Running();
    return provider ? std::optional(provider->DepthSupport()) : std::nullopt;
}

std::optional<CpuImage> Occlusion::TryAcquireRawDepth() const {
    const auto images = TryAcquire(DepthKind::Raw);
    return images ? std::optional(images->depth) : std::nullopt;
}

std::optional<CpuImage> Occlusion::TryAcquireConfidence() const {
    // Confidence is taken from the raw pair, so it does not belong to the smoothed depth that
    // occlusion may use.
    const auto images = TryAcquire(DepthKind::Raw);
    return images ? std::optional(images->confidence) : std::nullopt;
}

std::optional<CpuImage> Occlusion::TryAcquireOccludingDepth() const {
    // This preference stops only occlusion; raw depth and confidence can still be read.
    if (requestedPreference == OcclusionPreference::NoOcclusion) return std::nullopt;
    const auto images = TryAcquire(temporalSmoothing ? DepthKind::Smoothed : DepthKind::Raw);
    return images ? std::optional(images->depth) : std::nullopt;
}

std::optional<DepthImages> Occlusion::TryAcquire(DepthKind kind) const {
    Provider* provider = Session::Running();
    if (!provider || !IsActiveAndEnabled() || requestedDepthMode == DepthMode::Off) return std::nullopt;
    return provider->TryGetDepth(kind);
}

}  // namespace ar
