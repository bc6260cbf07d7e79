/*
 * Plays gestures by pushing input events to the current Input and running fixed frames that see
 * them. Tap, Drag, TapObject and Press all end in Stroke, which works in pixels; Pinch, HoldKey
 * and Scroll push their own events. Each press and its release are pushed with at least one frame
 * between them, so that the app meets both states. The expectations search the HUD's texts or the
 * log, and pictures and reports go out through Save. Failures are thrown as std::runtime_error, to
 * which Tour::Play adds the file and line.
 */
#include "app/tour/TourPlayer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fmt/core.h>

#include "app/Application.h"
#include "app/LogRecorder.h"
#include "app/Machine.h"
#include "app/tour/ObjectAim.h"
#include "app/tour/Report.h"
#include "engine/core/FileError.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UIDocument.h"
#include "platform/pictures/Pictures.h"

namespace app {
namespace {

/// How far each finger of a pinch starts from the screen's middle, as a share of its shorter side.
constexpr float PinchRadius = 0.1f;

// Rounds to the nearest frame, so a short time can give 0; RunFor raises that to 1.
int FramesIn(float seconds) {
    return RoundToInt(seconds / static_cast<float>(Application::FixedFrameSeconds));
}

void Push(const InputEvent& event) {
    Input::Current().Push(event);
}

std::optional<std::string> TryFindText(UIDocument& hud, std::string_view part) {
    for (const std::string& text : hud.VisibleTexts()) {
        if (text.find(part) != std::string::npos) return text;
    }
    return std::nullopt;
}

/// A text that holds the part in other capitals, or that is it, which an author who wrote "next" for "Next" meant.
std::string CapitalsHint(UIDocument& hud, std::string_view part, bool whole) {
    const auto folded = [](std::string_view text) {
        std::string lower(text);
        // The parameter is an unsigned char because `tolower` is undefined for negative values,
        // which the bytes of non-ASCII text are where char is signed.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower;
    };
    const std::string wanted = folded(part);
    for (const std::string& text : hud.VisibleTexts()) {
        const std::string lower = folded(text);
        // Press asks for the whole text and ExpectText for a part of one, each as it searched
        // before.
        if (whole ? lower == wanted : lower.find(wanted) != std::string::npos) {
            return fmt::format(R"(; "{}" holds it in other capitals, and they count)", Shown(text));
        }
    }
    return "";
}

std::string AllTexts(UIDocument& hud) {
    std::vector<std::string> shown;
    for (const std::string& text : hud.VisibleTexts()) shown.push_back(Shown(text));
    // The views point into `shown`, which has to live until the list is built.
    return QuotedList(std::vector<std::string_view>(shown.begin(), shown.end()));
}

/// An `expect` reads the HUD alone, and a text of the scene that holds the part would seem to be missing.
std::string SceneTextNote(std::string_view part) {
    for (const TextRenderer* text : Scene::Current().FindAll<TextRenderer>()) {
        // Compared without markup, since a tag in the middle of a word would hide a match.
        if (WithoutMarkup(text->text).find(part) == std::string::npos) continue;
        return fmt::format(R"(; "{}" stands in the scene, as the text of "{}", and expect reads only the HUD's texts)",
                           Shown(WithoutMarkup(text->text)), ShownPath(FullPath(text->Object())));
    }
    return "";
}

}  // namespace

void TourPlayer::RunFrame() {
    // Checked before every frame, so a window that closes in one frame fails the tour at the next.
    if (application.IsClosed()) throw std::runtime_error("the window was closed");
    application.RunFixedFrame();
}

void TourPlayer::Wait(float seconds) {
    RunFor(seconds, [](float) {});
}

void TourPlayer::RunFor(float seconds, const std::function<void(float)>& advance) {
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the shares are 0.25, 0.5, 0.75 and 1, so a movement ends exactly on its
        // target. `advance` comes before the frame, which then sees the input that it pushed.
        advance(static_cast<float>(frame) / static_cast<float>(frames));
        RunFrame();
    }
}

void TourPlayer::Tap(const Vector2& at) {
    // A drag that goes nowhere. Zero seconds still hold the pointer for one frame, so a tap takes
    // 4 frames: press, hold, release and the one after.
    Drag(at, at, 0.0f, MouseButton::Left);
}

void TourPlayer::Drag(const Vector2& from, const Vector2& to, float seconds, MouseButton button) {
    // Turns fractions into pixels: on a screen of 720 by 1280, (0.5, 0.5) becomes (360, 640).
    Stroke(from * ScreenSize(), to * ScreenSize(), seconds, button);
}

void TourPlayer::TapObject(std::string_view path) {
    // Already in pixels, so it goes to Stroke directly; Tap would multiply it by the screen size
    // again.
    const Vector2 point = ScreenPointOfObject(path);
    Stroke(point, point);
}

void TourPlayer::Press(std::string_view captionOrName, float seconds) {
    UIDocument& hud = application.HudDocument();
    const UIElementPtr element = hud.FindVisible(captionOrName);
    if (!element) {
        throw std::runtime_error(fmt::format("the HUD shows no \"{}\", only {}{}", Shown(captionOrName), AllTexts(hud),
                                             CapitalsHint(hud, captionOrName, true)));
    }
    // The stroke goes to a point and not to the element, so whatever covers that point would get
    // the press instead.
    if (!hud.IsReachable(*element)) {
        throw std::runtime_error(fmt::format("\"{}\" is covered or off the screen", Shown(captionOrName)));
    }

    const Vector2 point = hud.ScreenRect(*element).Center();
    Stroke(point, point, seconds);
}

void TourPlayer::Stroke(const Vector2& from, const Vector2& to, float seconds, MouseButton button) {
    // The press gets a frame of its own before the pointer moves, so that the gesture begins at
    // `from`.
    PushPointer(from, TouchPhase::Began, button);
    RunFrame();
    RunFor(seconds, [&](float progress) { PushPointer(Lerp(from, to, progress), TouchPhase::Held, button); });
    PushPointer(to, TouchPhase::Ended, button);
    RunFrame();

    // What follows a release in the next frame, such as the edit panel, is then there for the next step.
    RunFrame();
}

void TourPlayer::PushPointer(const Vector2& screenPoint, TouchPhase phase, MouseButton button) {
    // Only the left button becomes a finger; the others are mouse input even on a phone.
    if (button == MouseButton::Left && application.Options().IsMobile()) return Push(Touch{0, screenPoint, phase});
    // The move comes before the button, so that the press or release happens at this point. While
    // held, a move is enough, as the button is still down.
    Push(MouseMove{screenPoint});
    if (phase != TouchPhase::Held) Push(MouseButtonChange{button, phase == TouchPhase::Began});
}

void TourPlayer::Pinch(float factor, float degrees, float seconds) {
    const Vector2 screen = ScreenSize();
    const auto pushFinger = [&](int finger, float progress, TouchPhase phase) {
        // On a screen of 720 by 1280 each finger starts 72 pixels from the middle; with a factor
        // of 2 it ends at 144. The 180 degrees between the fingers keep them on opposite sides.
        const float radius = PinchRadius * std::min(screen.x, screen.y) * Lerp(1.0f, factor, progress);
        const float angle = (degrees * progress + 180.0f * static_cast<float>(finger)) * DegToRad;
        Push(Touch{finger, screen * 0.5f + Vector2(std::cos(angle), std::sin(angle)) * radius, phase});
    };

    // Both fingers go down before the frame runs, so that it sees two touches at once.
    for (const int finger : {0, 1}) pushFinger(finger, 0.0f, TouchPhase::Began);
    RunFrame();
    RunFor(seconds, [&](float progress) {
        for (const int finger : {0, 1}) pushFinger(finger, progress, TouchPhase::Held);
    });
    // The fingers lift one after the other, finger 1 a frame ahead of finger 0.
    for (const int finger : {1, 0}) {
        pushFinger(finger, 1.0f, TouchPhase::Ended);
        RunFrame();
    }
    RunFrame();
}

void TourPlayer::HoldKey(Key key, float seconds) {
    Push(KeyChange{key, true});
    // Even zero seconds run one frame here, so the key is seen down before it is released.
    Wait(seconds);
    Push(KeyChange{key, false});
    RunFrame();
}

void TourPlayer::Scroll(int notches, const Vector2& at, bool withShift) {
    // The wheel goes where the mouse is, which the last press may have left over the HUD.
    Push(MouseMove{at * ScreenSize()});
    Push(KeyChange{Key::Shift, withShift});
    RunFrame();
    // -3 notches push three events of -1, one in each frame; 0 pushes none.
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        Push(MouseScroll{notches > 0 ? 1.0f : -1.0f});
        RunFrame();
    }
    Push(KeyChange{Key::Shift, false});
    RunFrame();
}

void TourPlayer::ExpectText(std::string_view text) const {
    UIDocument& hud = application.HudDocument();
    if (TryFindText(hud, text)) return;
    throw std::runtime_error(fmt::format("expected \"{}\" in the HUD, which shows {}{}{}", Shown(text), AllTexts(hud),
                                         CapitalsHint(hud, text, false), SceneTextNote(text)));
}

void TourPlayer::ExpectNoText(std::string_view text) const {
    // The whole text that holds the part is kept, so that the message can show where it turned up.
    if (const auto shown = TryFindText(application.HudDocument(), text)) {
        throw std::runtime_error(
            fmt::format("expected no \"{}\" in the HUD, which shows \"{}\"", Shown(text), Shown(*shown)));
    }
}

void TourPlayer::ExpectLog(std::string_view text) const {
    if (log.Count(text) == 0) throw std::runtime_error(fmt::format("expected \"{}\" in the log", Shown(text)));
}

void TourPlayer::SavePicture(const std::string& name, PictureKind kind) {
    std::string bytes;
    // A large window's picture takes several times its own size while it is drawn, read back and encoded.
    try {
        const Image frame = CaptureScreen();
        bytes = kind == PictureKind::Jpeg ? platform::EncodeJpeg(frame) : platform::EncodePng(frame);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is not a std::runtime_error, so Tour::Play would let it through without
        // the step's line.
        const Vector2 screen = ScreenSize();
        throw std::runtime_error(fmt::format("memory ran out while taking the picture of {} by {} pixels",
                                             ToInt(screen.x), ToInt(screen.y)));
    }
    Save(name, bytes);
    // Counted only after Save has returned, for PassedLine. Reports are not counted.
    ++picturesSaved;
}

void TourPlayer::SaveReport(const std::string& name) const {
    Save(name, StateReport(application));
}

std::string TourPlayer::PassedLine(std::string_view tourName) const {
    const std::string tour = ShownPath(tourName);
    if (picturesSaved == 0) return fmt::format("{} passed, and took no pictures", tour);
    // The empty part adds a closing separator, which `parent_path` then takes off: "/work/shots"
    // becomes "/work/shots/" and again "/work/shots". Without it the result would be "/work".
    const std::string folder = ShownPath(
        (std::filesystem::absolute(application.Options().outFolder) / "").lexically_normal().parent_path().string());
    if (picturesSaved == 1) return fmt::format("{} passed; its picture is in {}", tour, folder);
    return fmt::format("{} passed; its {} pictures are in {}", tour, picturesSaved, folder);
}

void TourPlayer::Save(const std::string& name, std::string_view bytes) const {
    application.Machine().output.Write(name, bytes);
}

}  // namespace app
