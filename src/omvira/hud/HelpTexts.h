/*
 * Holds the help texts as compile-time constants and picks one by mode and platform. The views
 * point at string literals, so they stay valid for the whole run and can be passed on without a
 * copy.
 */
#pragma once

#include <string_view>

#include "omvira/core/OmviraMode.h"

namespace omvira::HelpTexts {

// The compiler joins the adjacent literals into one string, so each line but the last needs its
// own `\n`. Lines that carry on a bullet start with two spaces instead of a dot. Button captions
// are quoted in the text and have to change along with the buttons.
inline constexpr std::string_view Touch =
    "• Pick an object in the bottom bar.\n"
    "• Move the phone until the floor shows a grid; the ring shows where objects can go.\n"
    "• Tap the grid to place the object. It stays there when you look away.\n"
    "• Surfaces spill past table edges? Tap Scan Room, walk slowly and look at the floor and\n"
    "  every table top, then tap Finish Scan. The grid then follows the real edges.\n"
    "• Drag an object to move it. Pinch to scale, twist to rotate.\n"
    "• Tap an object to open its panel: info, scale, rotate, raise, delete.\n"
    "• Point the camera at an image target to see its content (a frame shows it was found).\n"
    "• Photo saves a picture without the buttons.";

// Leaves out scanning and image targets, which the AR text explains, and adds the camera button.
inline constexpr std::string_view TouchFallback =
    "• This phone has no ARCore, so objects stand on a virtual floor over the camera image.\n"
    "• Pick an object in the bottom bar and tap the floor to place it.\n"
    "• Drag to move, pinch to scale, twist to rotate.\n"
    "• Tap an object to open its panel: info, scale, rotate, raise, delete.\n"
    "• Camera switches between the phone cameras or turns the camera off.\n"
    "• Photo saves a picture without the buttons.";

inline constexpr std::string_view Desktop =
    "• Pick an object in the bottom bar.\n"
    "• Left-click the grid to place it.\n"
    "• Left-drag an object to move it.\n"
    "• Q / E rotate, Shift + scroll scales, Delete removes.\n"
    "• Click an object to open its panel: info, scale, rotate, raise, delete.\n"
    "• Right-drag orbits, middle-drag pans, scroll zooms.\n"
    "• W A S D moves the view, F resets it.\n"
    "• Camera switches between webcams or turns the webcam off.\n"
    "• Hold a printed image target up to the webcam to see its content on it\n"
    "  (with the webcam off, image targets lie on the grid instead).";

// AR decides first, whatever `isMobile` says; the platform matters only in the other modes.
constexpr std::string_view For(OmviraMode mode, bool isMobile) {
    if (mode == OmviraMode::AR) return Touch;
    return isMobile ? TouchFallback : Desktop;
}

}  // namespace omvira::HelpTexts
