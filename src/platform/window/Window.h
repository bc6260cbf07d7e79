#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "platform/Prelude.h"

struct SDL_Window;

namespace platform {

struct WindowSettings {
    std::string title;
    Vector2Int size{1280, 720};  ///< pixels

    /// Shows nothing and needs no display. Nothing at all is opened before the first picture is drawn.
    bool isHeadless = false;

    /// The left mouse button also acts as a finger, in place of a button: for trying out a phone.
    bool mouseIsFinger = false;
};

/// A resizable window with an OpenGL ES 3.0 context. One exists at a time.
class Window {
public:
    /// Throws a `std::runtime_error` that says why when the window cannot be opened.
    explicit Window(WindowSettings windowSettings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels; at least 1 by 1.
    [[nodiscard]] Vector2Int Size() const { return size; }
    /// For a headless window, which has no user to resize it.
    void SetSize(const Vector2Int& value) { size = glm::max(value, 1); }

    /// What mouse, keys and fingers did since the last call. Also brings the size and the two flags up to date.
    std::vector<InputEvent> PollEvents();
    [[nodiscard]] bool WantsToClose() const { return wantsToClose; }
    [[nodiscard]] bool IsMinimized() const { return isMinimized; }

    void SetKeepAwake(bool keepAwake);

    /// Makes sure that the GL context exists; throws like the constructor.
    void Open();
    [[nodiscard]] bool IsOpen() const { return context != nullptr; }

    /// Shows what was drawn into the default framebuffer, in step with the display where that is possible.
    void Swap();

private:
    void Close();
    void RefreshSize();

    WindowSettings settings;
    Vector2Int size;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool wantsToClose = false;
    bool isMinimized = false;
};

}  // namespace platform
