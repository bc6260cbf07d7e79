#pragma once

#include <string_view>

#include "engine/core/Profiler.h"
#include "engine/device/Device.h"
#include "omvira/Prelude.h"

/// What the scan's work costs, on the device's high-resolution clock.
namespace omvira::ScanTiming {

inline constexpr float TimingSmoothing = 0.2f;

inline float Milliseconds(double seconds) {
    return static_cast<float>(seconds * 1000.0);
}

inline float MillisecondsSince(double timestamp) {
    return Milliseconds(Device::Current().Timestamp() - timestamp);
}

/// Runs the work inside a profiler marker, and returns the milliseconds that it took.
template <class Work>
float Measure(std::string_view markerName, Work work) {
    const double startedAt = Device::Current().Timestamp();
    const ProfilerMarker marker(markerName);
    work();
    return MillisecondsSince(startedAt);
}

/// A running average that starts from its first sample.
inline float Smoothed(float averageMs, float sampleMs, float smoothing = TimingSmoothing) {
    return averageMs <= 0.0f ? sampleMs : Lerp(averageMs, sampleMs, smoothing);
}

}  // namespace omvira::ScanTiming
