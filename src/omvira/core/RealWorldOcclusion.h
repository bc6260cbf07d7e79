#pragma once

#include <optional>

#include "ar/Occlusion.h"
#include "omvira/Prelude.h"

/// Lets the real room hide virtual content, on phones that sense depth.
namespace omvira::RealWorldOcclusion {

inline constexpr float SupportCheckSeconds = 10.0f;

/// Finds or adds the camera's occlusion component. None without a camera.
ar::Occlusion* Configure(Camera* arCamera, bool enabled);

/// Waits to hear whether the phone senses depth. When no answer comes in time, occlusion stays on.
Routine TurnOffIfUnsupported(Ref<ar::Occlusion> occlusion);

/// `depthSupport` is none while no provider describes itself. The answer is none while it is too early to tell.
std::optional<bool> IsUnsupported(std::optional<ar::Support> depthSupport, bool isTracking);

}  // namespace omvira::RealWorldOcclusion
