#pragma once

#include "engine/device/Device.h"

namespace engine {

/// A machine that is whatever a test sets.
struct ScriptedDevice final : Device {
    explicit ScriptedDevice(const Vector2Int& size = {1280, 720}) : screenSize(size) {}

    [[nodiscard]] Vector2Int ScreenSize() const override { return screenSize; }
    [[nodiscard]] bool IsMobile() const override { return isMobile; }
    void SetKeepAwake(bool value) override { keepsAwake = value; }

    Vector2Int screenSize;
    bool isMobile = false;
    bool keepsAwake = false;
};

}  // namespace engine
