#include "app/Machine.h"

#include "app/Locations.h"
#include "platform/window/WindowDevice.h"

namespace app {
namespace {

/// Keeps the engine's own clock and calendar, so that every run goes alike.
class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(const platform::Window& screen) : size(screen.Size()) {}

    [[nodiscard]] Vector2Int ScreenSize() const override { return size; }

private:
    Vector2Int size;
};

/// Adds what the options say to a device with or without a window.
template <class Base>
class ConfiguredDevice final : public Base {
public:
    ConfiguredDevice(platform::Window& screen, Options runOptions) : Base(screen), options(std::move(runOptions)) {}

    [[nodiscard]] bool IsMobile() const override { return options.IsMobile(); }
    [[nodiscard]] std::string PersistentDataFolder() const override { return options.outFolder; }

private:
    Options options;
};

std::unique_ptr<Device> CreateDevice(platform::Window& window, const Options& options) {
    if (options.headless) return std::make_unique<ConfiguredDevice<HeadlessDevice>>(window, options);
    return std::make_unique<ConfiguredDevice<platform::WindowDevice>>(window, options);
}

}  // namespace

Machine::Machine(const Options& options)
    : window({.title = "Omvira",
              .size = options.size,
              .isHeadless = options.headless,
              .mouseIsFinger = options.IsMobile()}),
      graphics(window),
      shaders(Locations::Asset("shaders")),
      device(CreateDevice(window, options)) {}

Ports Machine::Ports() {
    engine::Ports ports;
    ports.device = device.get();
    ports.graphics = &graphics;
    ports.shaders = &shaders;
    ports.typesetter = &typesetter;
    ports.rasterizer = &rasterizer;
    return ports;
}

}  // namespace app
