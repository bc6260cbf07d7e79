/*
 * Reads the thermal status from Android's power manager, which is fetched on the first read and
 * then kept. The failed flag ends all further attempts.
 */
#include "omvira/scanner/ThermalStatus.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "omvira/core/utility/OmviraLog.h"

namespace omvira {
namespace {

constexpr int FirstApiLevelWithThermalStatus = 29;

}  // namespace

int ThermalStatus::Read() {
    AndroidBridge* android = Device::Current().Android();
    if (failed || !android) return Unknown;

    try {
        if (!powerManager) FetchPowerManager(*android);
        // Still null when the system is too old or no activity was there to ask.
        return powerManager ? powerManager->CallInt("getCurrentThermalStatus") : Unknown;
    } catch (const std::exception& error) {
        failed = true;
        OmviraLog::Warning(std::string("The thermal status of the phone cannot be read: ") +
                           engine::Log::Explained(error));
        return Unknown;
    }
}

void ThermalStatus::FetchPowerManager(AndroidBridge& android) {
    if (android.StaticInt("android.os.Build$VERSION", "SDK_INT") < FirstApiLevelWithThermalStatus) {
        // An older system will not gain the call while running, so this is final. A missing
        // activity leaves the flag unset, and the next read tries again.
        failed = true;
    } else if (const auto activity = android.StaticObject(AndroidBridge::PlayerClass, "currentActivity")) {
        powerManager = activity->CallObject("getSystemService", "power");
    }
}

}  // namespace omvira
