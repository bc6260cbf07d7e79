/*
 * Sets up depth occlusion on the AR camera, then polls frame by frame until it is known whether
 * the phone senses depth. The component that Configure returns is what TurnOffIfUnsupported takes,
 * and IsUnsupported judges each poll.
 */
#include "omvira/core/RealWorldOcclusion.h"

#include "ar/Session.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "omvira/core/utility/OmviraLog.h"

namespace omvira::RealWorldOcclusion {

ar::Occlusion* Configure(Camera* arCamera, bool enabled) {
    if (!arCamera) return nullptr;

    auto& occlusion = arCamera->Object().GetOrAddComponent<ar::Occlusion>();
    occlusion.requestedDepthMode = ar::DepthMode::Fastest;
    occlusion.temporalSmoothing = true;
    occlusion.requestedPreference = ar::OcclusionPreference::Environment;
    occlusion.SetEnabled(enabled);
    return &occlusion;
}

Routine TurnOffIfUnsupported(Ref<ar::Occlusion> occlusion) {
    const float giveUpAt = Time::Now() + SupportCheckSeconds;
    // Checked again after each wait, as the component may be gone or switched off by then.
    while (occlusion && occlusion->Enabled() && Time::Now() < giveUpAt) {
        const std::optional<bool> isUnsupported = IsUnsupported(occlusion->DepthSupport(), ar::Session::IsTracking());
        if (isUnsupported == true) {
            occlusion->SetEnabled(false);
            OmviraLog::Info("This phone has no ARCore Depth, so real-world occlusion is off.");
        }
        if (isUnsupported.has_value()) break;
        co_await Wait::NextFrame;
    }
}

std::optional<bool> IsUnsupported(std::optional<ar::Support> depthSupport, bool isTracking) {
    if (depthSupport == ar::Support::Supported) return false;
    // No description counts as a no only once tracking runs; before that it is too early, and the
    // routine goes on waiting.
    if (depthSupport == ar::Support::Unsupported || (!depthSupport && isTracking)) return true;
    return std::nullopt;
}

}  // namespace omvira::RealWorldOcclusion
