/*
 * Finds the machine that the current scene runs on, and gives the defaults for time and file
 * writing that hold unless a device overrides them.
 */
#include "engine/device/Device.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

Device& Device::Current() {
    static Device plain;
    Device* device = Scene::Current().Ports().device;
    // The fallback is one shared object, built on the first call.
    return device ? *device : plain;
}

double Device::Timestamp() const {
    return Time::PreciseNow();
}

std::tm Device::LocalTime() const {
    constexpr std::time_t FirstNoonOf2026 = 1767268800;
    // The cast drops fractions: a clock of 90.7 gives 12:01:30.
    const std::time_t now = FirstNoonOf2026 + static_cast<std::time_t>(Time::PreciseNow());
    std::tm calendar{};
    gmtime_r(&now, &calendar);
    return calendar;
}

void Device::WriteFileWithin(const std::string& folder, const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    // `name` may hold folders of its own, so the parent of the joined path is created.
    std::filesystem::create_directories(path.parent_path());
    WriteFile(path.string(), bytes);
}

}  // namespace engine
