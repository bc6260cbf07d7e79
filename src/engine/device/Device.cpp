#include "engine/device/Device.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

Device& Device::Current() {
    static Device plain;
    Device* device = Scene::Current().Ports().device;
    return device ? *device : plain;
}

double Device::Timestamp() const {
    return Time::PreciseNow();
}

std::tm Device::LocalTime() const {
    constexpr std::time_t FirstNoonOf2026 = 1767268800;
    const std::time_t now = FirstNoonOf2026 + static_cast<std::time_t>(Time::PreciseNow());
    std::tm calendar{};
    gmtime_r(&now, &calendar);
    return calendar;
}

}  // namespace engine
