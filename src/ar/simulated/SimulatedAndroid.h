#pragma once

#include "ar/Prelude.h"
#include "engine/device/AndroidBridge.h"

namespace ar {

/// As much of Android as tells an app how warm the phone is. Anything else that is asked of it fails.
class SimulatedAndroid final : public AndroidBridge {
public:
    static constexpr int MaxThermalStatus = 6;

    int StaticInt(std::string_view className, std::string_view field) override;
    std::unique_ptr<AndroidObject> StaticObject(std::string_view className, std::string_view field) override;

    void SetThermalStatus(int status) { *thermalStatus = status; }

    int apiLevel = 33;

private:
    /// Shared with the power service's handles, which an app may keep for longer than the bridge lives.
    std::shared_ptr<int> thermalStatus = std::make_shared<int>(0);
};

}  // namespace ar
