#pragma once

#include <functional>
#include <string>

#include "app/Prelude.h"
#include "engine/input/Input.h"

namespace app {

class Application;
class LogRecorder;

/// Does what a tour's steps say, as device input and in fixed frames. The pointer is a finger on a phone, and else the
/// mouse. A step that fails throws a `std::runtime_error`.
class TourPlayer {
public:
    TourPlayer(Application& playedApplication, const LogRecorder& logSoFar)
        : application(playedApplication), log(logSoFar) {}

    [[nodiscard]] Application& App() const { return application; }

    void RunFrame();
    void Wait(float seconds);
    /// Runs at least one frame. Before each, `advance` gets the share of the time that will have passed after it.
    void RunFor(float seconds, const std::function<void(float progress)>& advance);

    /// Points are fractions of the screen from the bottom left.
    void Tap(const Vector2& at);
    void Drag(const Vector2& from, const Vector2& to, float seconds, MouseButton button);

    /// The newest active object of that name, or whose path ends so: "Lamp/Bulb".
    void TapObject(std::string_view path);
    void Press(std::string_view captionOrName, float seconds);
    /// Positive degrees turn the fingers counter-clockwise.
    void Pinch(float factor, float degrees, float seconds);
    void HoldKey(Key key, float seconds);
    /// One notch a frame, with the mouse at `at`; positive is away from the user.
    void Scroll(int notches, const Vector2& at, bool withShift);

    void ExpectText(std::string_view text) const;
    void ExpectNoText(std::string_view text) const;
    void ExpectLog(std::string_view text) const;

    /// Names are relative to the output folder.
    enum class PictureKind { Png, Jpeg };
    void SavePicture(const std::string& name, PictureKind kind);
    void SaveReport(const std::string& name) const;

    /// The line that ends a tour that passed: that it did, and where its pictures are.
    [[nodiscard]] std::string PassedLine(std::string_view tourName) const;

private:
    /// Presses, moves and releases the pointer, between points in pixels.
    void Stroke(const Vector2& from, const Vector2& to, float seconds = 0.0f, MouseButton button = MouseButton::Left);
    void PushPointer(const Vector2& screenPoint, TouchPhase phase, MouseButton button);
    void Save(const std::string& name, std::string_view bytes) const;

    Application& application;
    const LogRecorder& log;
    int picturesSaved = 0;
};

}  // namespace app
