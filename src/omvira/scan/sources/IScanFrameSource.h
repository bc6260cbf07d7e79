#pragma once

namespace omvira {

class ScanFrame;

/// Where a scan gets its frames: depth images, or tracking points on a phone without them.
class IScanFrameSource {
public:
    virtual ~IScanFrameSource() = default;

    /// True for depth images, whose points come with normals.
    [[nodiscard]] virtual bool IsPrecise() const = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;

    virtual void Begin() = 0;

    /// Stops capturing and releases what capturing holds.
    virtual void End() = 0;

    /// Fills the frame in world space from the newest data; false when there is nothing to integrate.
    virtual bool TryReadFrame(ScanFrame& frame) = 0;
};

}  // namespace omvira
