#pragma once

#include "engine/device/Device.h"
#include "platform/window/Window.h"

namespace platform {

/// The machine that the program really runs on: its clocks, and a window as its screen.
class WindowDevice : public Device {
public:
    explicit WindowDevice(Window& screen) : window(screen) {}

    [[nodiscard]] bool IsDevelopmentBuild() const override;

    [[nodiscard]] Vector2Int ScreenSize() const override { return window.Size(); }
    void SetKeepAwake(bool keepAwake) override { window.SetKeepAwake(keepAwake); }

    [[nodiscard]] double Timestamp() const override;
    [[nodiscard]] std::tm LocalTime() const override;

private:
    Window& window;
};

}  // namespace platform
