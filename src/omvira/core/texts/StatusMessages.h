/*
 * Holds the fixed texts among which `StatusMessageResolver` chooses. They are views of string
 * literals, which live as long as the program, so callers may keep a returned view without copying
 * it.
 */
#pragma once

#include <string_view>

/// The status line's texts: each tells the user what to do next.
namespace omvira::StatusMessages {

// Also the answer for each mode other than Desktop and AR, including the default `Undetermined`.
inline constexpr std::string_view Checking = "Checking AR support...";

inline constexpr std::string_view MovePhone = "Move your phone slowly to start tracking.";
// Takes the place of `MovePhone` while a scan is running.
inline constexpr std::string_view TrackingLostWhileScanning =
    "The phone lost track of the room. Point it at something with detail and move slowly; the scan waits.";
// Shown only while the plane count is zero; from the first plane on, `TapToPlace` replaces it.
inline constexpr std::string_view ScanSurfaces =
    "Point the camera at the floor or a table and move slowly, or tap Scan Room.";
inline constexpr std::string_view RoomScan =
    "Room scan: first point the phone at the floor near your feet, then walk slowly and look at every table top. "
    "Tap Finish Scan when done.";
inline constexpr std::string_view TapToPlace = "Tap a highlighted surface to place the selected object.";
inline constexpr std::string_view TouchManipulate =
    "Drag to move, pinch to scale, twist to rotate. Tap an object to edit it.";
// Shown when there are no placeables, whatever the plane count.
inline constexpr std::string_view LookForImages = "Point the camera at one of the image targets.";

inline constexpr std::string_view DesktopPlace =
    "Desktop mode: click the grid to place. Right-drag to orbit, scroll to zoom.";
inline constexpr std::string_view CameraPlace =
    "Camera view: click to place objects on the virtual floor. Right-drag to adjust the view.";
inline constexpr std::string_view DesktopManipulate =
    "Drag to move, Q/E to rotate, Shift+scroll to scale, Delete to remove.";
// Replaces both `DesktopPlace` and `DesktopManipulate` while the fallback flag is set.
inline constexpr std::string_view Fallback = "AR is not supported on this device. Running in Desktop mode.";
inline constexpr std::string_view FallbackCamera =
    "AR is not supported on this device. Showing the camera; tap to place objects.";

}  // namespace omvira::StatusMessages
