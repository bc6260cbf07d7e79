/*
 * Owns an SDL window with its OpenGL ES context, and turns SDL's queue into engine events through
 * SdlInput. A window with a display opens in the constructor, while a headless one waits for a
 * call to Open. Size and the minimized state are read anew on opening and at each poll of a window
 * that is not headless.
 */
#include "platform/window/Window.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "platform/window/SdlInput.h"

#ifdef OMVIRA_KEEP_LIBRARIES_LOADED
/// Were the GL driver unloaded, a leak check would report all that its own globals still held.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace platform {
namespace {

// Must run before SDL_Init, which picks the video driver. The override priority makes the headless
// driver win even over one named in the environment.
void SetHints(bool isHeadless) {
    if (isHeadless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // SDL would otherwise report a touch a second time as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
}

/// The window is only copied into, so it needs no depth.
void AskForEs3() {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Without a display SDL falls back on a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return true;
    // Open reads this text back through SDL_GetError for its exception.
    SDL_SetError("there is no display");
    return false;
}

}  // namespace

Window::Window(WindowSettings windowSettings) : settings(std::move(windowSettings)), size(glm::max(settings.size, 1)) {
    if (!settings.isHeadless) Open();
}

Window::~Window() {
    if (IsOpen()) Close();
}

void Window::Open() {
    if (IsOpen()) return;
    SetHints(settings.isHeadless);
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && (settings.isHeadless || HasDisplay())) {
        AskForEs3();
        window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                  size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (window) context = SDL_GL_CreateContext(window);
    // Reached by a failure of any step above, since each leaves the context null. The reason is
    // copied before Close, whose own SDL calls may change the error.
    if (!context) {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("cannot open a window with OpenGL ES 3.0: " + reason);
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    RefreshSize();
}

void Window::Close() {
    // The context goes before the window that it was made for. Either may be null after a failed
    // Open, and the exchange leaves null behind, so IsOpen and a second Close meet no stale
    // pointer.
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_Quit();
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    size = glm::max(size, 1);
    isMinimized = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

std::vector<InputEvent> Window::PollEvents() {
    if (settings.isHeadless) return {};
    SDL_PumpEvents();
    // Sizes come before the events, so that positions are reckoned against the window as it now
    // is.
    RefreshSize();

    int widthInPoints = 0;
    SDL_GetWindowSize(window, &widthInPoints, nullptr);
    // A drawable 1600 pixels wide in a window of 800 points gives 2. The floor of 1 keeps a width
    // of 0 from dividing.
    const float pixelsPerPoint = static_cast<float>(size.x) / static_cast<float>(std::max(widthInPoints, 1));
    const SdlInput input{size, pixelsPerPoint, settings.mouseIsFinger};

    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) wantsToClose = true;
        input.Translate(event, events);
    }
    return events;
}

void Window::SetKeepAwake(bool keepAwake) {
    if (!settings.isHeadless) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Swap() {
    if (!settings.isHeadless) SDL_GL_SwapWindow(window);
}

}  // namespace platform
