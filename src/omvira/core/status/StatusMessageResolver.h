#pragma once

#include <string_view>

#include "omvira/core/OmviraMode.h"

namespace omvira {

/// The state of the app, as far as the status line depends on it.
struct StatusContext {
    OmviraMode mode = OmviraMode::Undetermined;
    bool isFallback = false;
    bool isTracking = false;
    int planeCount = 0;
    int placedCount = 0;
    bool hasPlaceables = false;
    bool isCameraFeedActive = false;
    bool isScanning = false;
};

namespace StatusMessageResolver {

/// One of the `StatusMessages`.
std::string_view Resolve(const StatusContext& context);

}  // namespace StatusMessageResolver
}  // namespace omvira
