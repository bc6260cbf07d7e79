#pragma once

#include "ar/Tracking.h"
#include "omvira/core/OmviraMode.h"
#include "omvira/core/config/ModeOverride.h"

/// The rules by which a run gets its mode.
namespace omvira::PlatformModeResolver {

bool NeedsAvailabilityCheck(ModeOverride modeOverride, bool isMobileDevice);

/// Undetermined only while a phone is still checking whether it has AR.
OmviraMode Resolve(ModeOverride modeOverride, bool isMobileDevice, ar::SessionState sessionState);

/// A phone runs in Desktop mode although nobody asked for that.
bool IsFallback(ModeOverride modeOverride, bool isMobileDevice, OmviraMode resolvedMode);

}  // namespace omvira::PlatformModeResolver
