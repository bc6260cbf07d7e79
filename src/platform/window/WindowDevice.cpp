/*
 * Answers a device's questions about build and time: NDEBUG decides the build kind, a monotonic
 * clock counts seconds, and the system clock gives local calendar time.
 */
#include "platform/window/WindowDevice.h"

#include <chrono>

namespace platform {

bool WindowDevice::IsDevelopmentBuild() const {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

double WindowDevice::Timestamp() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::tm WindowDevice::LocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm calendar{};
    localtime_r(&now, &calendar);
    return calendar;
}

}  // namespace platform
