#pragma once

#include "engine/core/Event.h"
#include "omvira/Prelude.h"
#include "omvira/scan/sources/MappingState.h"

namespace omvira {

/// What a frame source that reads depth images can tell about them.
class IScanSourceDiagnostics {
public:
    virtual ~IScanSourceDiagnostics() = default;

    [[nodiscard]] virtual MappingState Mapping() const = 0;

    /// The camera frame's time minus the depth image's; not-a-number without a camera-frame time.
    [[nodiscard]] virtual float DepthLagMs() const = 0;

    [[nodiscard]] virtual int DepthWidth() const = 0;
    [[nodiscard]] virtual int DepthHeight() const = 0;

    /// The share of the image's pixels that have a confident depth.
    [[nodiscard]] virtual float ConfidentRatio() const = 0;

    /// What copying and sampling the last frame took.
    [[nodiscard]] virtual float CaptureMs() const = 0;

    /// The mean error of one candidate mapping in metres; not-a-number without samples.
    [[nodiscard]] virtual float MappingError(int candidate) const = 0;

    /// Raised when an assumed mapping turns out to be wrong, and with it all that was scanned so far.
    Event<> MappingChanged;
};

}  // namespace omvira
