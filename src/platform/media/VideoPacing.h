#pragma once

#include "platform/Prelude.h"

namespace platform {

/// What a frame does when a clip's next picture is not decoded yet.
enum class VideoPacing {
    NeverWait,  ///< it keeps the last picture: for a window
    Exact,      ///< it waits, so that every run shows the same: for a headless run
};

}  // namespace platform
