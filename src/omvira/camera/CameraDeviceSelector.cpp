/*
 * Turns a device list and the wishes of the caller into an index, with Off standing for no camera.
 */
#include "omvira/camera/CameraDeviceSelector.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Strings.h"

namespace omvira::CameraDeviceSelector {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

int Pick(std::span<const CameraDeviceInfo> devices, std::string_view preferredName, bool preferBackFacing) {
    if (devices.empty()) return Off;

    const std::string wanted = Trimmed(preferredName);
    auto match = std::find_if(devices.begin(), devices.end(), [&](const CameraDeviceInfo& device) {
        return !wanted.empty() && EqualsIgnoringCase(device.name, wanted);
    });
    // Reached only without a name match, so a named front camera wins even when a back-facing one
    // is asked for.
    if (match == devices.end() && preferBackFacing) {
        match = std::find_if(devices.begin(), devices.end(),
                             [](const CameraDeviceInfo& device) { return !device.isFrontFacing; });
    }
    // The list is not empty here, so 0 is a valid index.
    return match == devices.end() ? 0 : static_cast<int>(match - devices.begin());
}

int Next(int current, int count) {
    // Two cameras give the round 0, 1, Off, 0. With a count of 0 the answer stays Off.
    const int next = std::max(current, Off) + 1;
    return next < count ? next : Off;
}

}  // namespace omvira::CameraDeviceSelector
