/*
 * Turns the author's override, the kind of device and the state of the AR session into a mode.
 * Nothing is kept between calls, so an Undetermined answer can be asked again with a later state.
 */
#include "omvira/core/PlatformModeResolver.h"

namespace omvira::PlatformModeResolver {

bool NeedsAvailabilityCheck(ModeOverride modeOverride, bool isMobileDevice) {
    return isMobileDevice && modeOverride == ModeOverride::Auto;
}

OmviraMode Resolve(ModeOverride modeOverride, bool isMobileDevice, ar::SessionState sessionState) {
    if (modeOverride == ModeOverride::ForceAR) return OmviraMode::AR;
    if (modeOverride == ModeOverride::ForceDesktop) return OmviraMode::Desktop;
    // Relies on the order of ar::SessionState: whatever is declared up to Unsupported counts as
    // having no AR.
    if (!isMobileDevice || sessionState <= ar::SessionState::Unsupported) return OmviraMode::Desktop;
    return sessionState == ar::SessionState::CheckingAvailability ? OmviraMode::Undetermined : OmviraMode::AR;
}

bool IsFallback(ModeOverride modeOverride, bool isMobileDevice, OmviraMode resolvedMode) {
    return resolvedMode == OmviraMode::Desktop && modeOverride == ModeOverride::Auto && isMobileDevice;
}

}  // namespace omvira::PlatformModeResolver
