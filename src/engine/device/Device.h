#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"

namespace engine {

class AndroidBridge;

/// The machine that the app runs on. As it stands this is a desktop computer on which every run goes alike;
/// a real machine, a phone or a test overrides what differs.
class Device {
public:
    virtual ~Device() = default;

    /// That of the current scene, or a plain one when the scene has none.
    static Device& Current();

    [[nodiscard]] virtual bool IsMobile() const { return false; }
    [[nodiscard]] virtual bool IsDevelopmentBuild() const { return false; }

    /// In pixels.
    [[nodiscard]] virtual Vector2Int ScreenSize() const { return {1280, 720}; }
    /// The part of the screen that no notch or system bar covers, from the bottom left.
    [[nodiscard]] virtual Rect SafeArea() const { return Rect::FromMinMax({}, ScreenSize()); }
    /// Off gives the screen's sleep timeout back to the system.
    virtual void SetKeepAwake(bool) {}

    /// A high-resolution clock in seconds, for the cost of work within a frame. Here it is the frame clock.
    [[nodiscard]] virtual double Timestamp() const;
    /// Here it is noon of 1 January 2026 plus the frame clock.
    [[nodiscard]] virtual std::tm LocalTime() const;

    [[nodiscard]] virtual std::string DataFolder() const { return {}; }
    [[nodiscard]] virtual std::string PersistentDataFolder() const { return {}; }
    /// Creates or replaces the file `name` within `folder`, and the folders on its way. Throws a `FileError`. Here it
    /// is written by its path; the app's machine never writes through a link that leads out of the folder.
    virtual void WriteFileWithin(const std::string& folder, const std::string& name, std::string_view bytes);

    [[nodiscard]] virtual bool HasPermission(std::string_view /*permission*/) const { return true; }
    /// `answered` is called on the main thread, at once, later or never.
    virtual void RequestPermission(std::string_view /*permission*/, const std::function<void()>& answered) {
        answered();
    }

    /// None on any other system.
    [[nodiscard]] virtual AndroidBridge* Android() { return nullptr; }
};

/// The size of the current device's screen, in pixels.
inline Vector2 ScreenSize() {
    return Device::Current().ScreenSize();
}

}  // namespace engine
