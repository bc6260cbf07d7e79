/*
 * Holds the scan's fixed wording as views of string literals, which live as long as the program,
 * so a notice can be passed on without a copy. The two texts that carry numbers are built as
 * strings on demand.
 */
#pragma once

#include <string>
#include <string_view>

#include "omvira/scanner/RoomScanProgress.h"

/// What the room scan says to the user.
namespace omvira::RoomScanText {

inline constexpr std::string_view ScanButton = "Scan Room";
inline constexpr std::string_view FinishButton = "Finish Scan";
inline constexpr std::string_view SetFloorButton = "Set Floor";
// Starts in lower case because it is joined into the progress line, behind a separator.
inline constexpr std::string_view FindingFloor = "point the phone at the floor near your feet";

// Said both when a scan finds no source to start with and when it ends without a model.
inline constexpr std::string_view NoSurfaces = "No surfaces found. Tap Scan Room and move more slowly.";
inline constexpr std::string_view ScanReset = "Scan cleared. Look around again.";
inline constexpr std::string_view FloorSet = "This surface is the floor now.";
inline constexpr std::string_view LessPrecise =
    "This phone has no depth sensing, so the scan uses tracking points and is less exact.";
inline constexpr std::string_view DepthUnusable =
    "The depth image of this phone cannot be used, so the scan uses tracking points and is less exact.";
inline constexpr std::string_view DepthRecalibrated = "The depth image was read the wrong way. The scan starts again.";
inline constexpr std::string_view ShinyFloor =
    "Shiny or plain floor: the phone measures it poorly. Move slowly and turn on more light.";
inline constexpr std::string_view ScanMoved =
    "The scan no longer matches the room. Tap Scan Room, then Reset, and scan again.";
inline constexpr std::string_view LooksComplete =
    "The scan has found nothing new for a while. Tap Finish Scan when you are done.";
inline constexpr std::string_view PhoneWarm = "The phone is getting warm, so the scan is slower now.";
// Follows the message of the finished scan, since the scan is ended first.
inline constexpr std::string_view PhoneHot = "The phone is hot. The scan was finished to let it cool down.";
inline constexpr std::string_view TooFar = "This is too far from where the scan started. Nothing is added here.";

// Also the answer when a floor is picked on a blocked spot, or when the map refuses the level.
inline constexpr std::string_view NoScannedSurface = "No scanned surface there. Tap Scan Room to add more.";
inline constexpr std::string_view ObstacleThere = "Something stands there. Pick a free spot.";
inline constexpr std::string_view WallThere = "That is behind a wall. Pick a spot in the room.";

// Names what a tap will do, not what is going on: a running scan shows "Finish Scan".
constexpr std::string_view ButtonText(bool isScanning) {
    return isScanning ? FinishButton : ScanButton;
}

std::string Progress(const RoomScanProgress& progress);
std::string Finished(const RoomScanProgress& progress);

}  // namespace omvira::RoomScanText
