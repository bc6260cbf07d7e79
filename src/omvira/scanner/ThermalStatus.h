#pragma once

#include <memory>

#include "engine/device/AndroidBridge.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Asks Android how warm the phone is: 0 none, 1 light, 2 moderate, 3 severe, and so on up to 6.
class ThermalStatus {
public:
    static constexpr int Unknown = -1;

    /// It crosses into the Android run time, so ask rarely. After one failure it answers `Unknown` for good.
    int Read();

private:
    void FetchPowerManager(AndroidBridge& android);

    std::unique_ptr<AndroidObject> powerManager;
    bool failed = false;
};

}  // namespace omvira
