/*
 * Sets up the window and the services around it as the options ask, then lends them to the engine
 * as a set of pointers. CreateDevice picks a headless or a windowed base, and ConfiguredDevice
 * lays the answers that depend on the options over either one.
 */
#include "app/Machine.h"

#include <filesystem>

#include "app/Locations.h"
#include "engine/core/Files.h"
#include "platform/window/WindowDevice.h"

namespace app {
namespace {

/// Keeps the engine's own clock and calendar, so that every run goes alike.
class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(const platform::Window& screen) : window(screen) {}

    [[nodiscard]] Vector2Int ScreenSize() const override { return window.Size(); }

private:
    const platform::Window& window;
};

/// Adds what the options say to a device with or without a window.
template <class Base>
class ConfiguredDevice final : public Base {
public:
    ConfiguredDevice(platform::Window& screen, Options runOptions, AndroidBridge& bridge, OutputFolder& outFolder)
        : Base(screen), options(std::move(runOptions)), android(bridge), output(outFolder) {}

    [[nodiscard]] bool IsMobile() const override { return options.IsMobile(); }
    [[nodiscard]] std::string PersistentDataFolder() const override { return options.outFolder; }
    // Null on a desktop run, so callers have to check.
    [[nodiscard]] AndroidBridge* Android() override { return IsMobile() ? &android : nullptr; }

    /// The output folder is held open for the whole run; another folder is opened for its one file.
    void WriteFileWithin(const std::string& folder, const std::string& name, std::string_view bytes) override {
        // The empty last part adds a closing slash, so "out", "out/" and "./out" all become
        // "out/". Only the spelling is compared: a link or an absolute path to the same folder
        // counts as another folder.
        const auto spelt = [](const std::string& path) {
            return (std::filesystem::path(path) / "").lexically_normal();
        };
        if (spelt(folder) == spelt(output.Path())) return output.Write(name, bytes);
        OutputFolder(folder).Write(name, bytes);
    }

private:
    // The options are a copy of the device's own, while the bridge and the output folder are
    // references and have to outlive it.
    Options options;
    AndroidBridge& android;
    OutputFolder& output;
};

std::unique_ptr<Device> CreateDevice(platform::Window& window, const Options& options, AndroidBridge& android,
                                     OutputFolder& output) {
    if (options.headless) return std::make_unique<ConfiguredDevice<HeadlessDevice>>(window, options, android, output);
    return std::make_unique<ConfiguredDevice<platform::WindowDevice>>(window, options, android, output);
}

std::unique_ptr<platform::OpenAlOutput> CreateAudio(const Options& options) {
    using platform::OpenAlOutput;
    // Asked before headless, so a headless run with loopback sound still gets an output. Only a
    // headless run without it gets null.
    if (options.loopbackSound) return std::make_unique<OpenAlOutput>(OpenAlOutput::Destination::Loopback);
    return options.headless ? nullptr : std::make_unique<OpenAlOutput>(OpenAlOutput::Destination::Loudspeakers);
}

}  // namespace

// Members are initialized in the order the class declares them, not in the order of this list, so
// the window has to be declared before the graphics and the device that are built from it.
Machine::Machine(const Options& options)
    : window({.title = "Omvira",
              .size = options.size,
              .isHeadless = options.headless,
              .mouseIsFinger = options.IsMobile()}),
      graphics(window),
      shaders(Locations::Asset("shaders")),
      output(options.outFolder),
      device(CreateDevice(window, options, android, output)),
      videoPacing(options.headless ? platform::VideoPacing::Exact : platform::VideoPacing::NeverWait),
      cameras(!options.headless),
      audio(CreateAudio(options)) {
    if (!options.cameraClip.empty()) {
        cameras.AddClip(options.cameraClip, videoPacing);
        NoteFileRead(options.cameraClip);
    }
}

// The pointers are borrowed: the machine has to outlive whoever uses them. The audio port is null
// when CreateAudio made no output.
Ports Machine::Ports() {
    // Inside this method the plain name Ports means the method itself, so the type needs its
    // namespace.
    engine::Ports ports;
    ports.device = device.get();
    ports.graphics = &graphics;
    ports.shaders = &shaders;
    ports.typesetter = &typesetter;
    ports.rasterizer = &rasterizer;
    ports.audio = audio.get();
    ports.cameras = &cameras;
    ports.navigation = &navigation;
    return ports;
}

}  // namespace app
