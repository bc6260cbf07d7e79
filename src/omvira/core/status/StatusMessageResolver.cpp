/*
 * Maps a snapshot of the app's state to one status text. The mode picks a resolver, and the first
 * test that matches there wins, so the order of the tests is the priority. Nothing is stored
 * between calls.
 */
#include "omvira/core/status/StatusMessageResolver.h"

#include "omvira/core/texts/StatusMessages.h"

namespace omvira {
namespace {

using namespace StatusMessages;

std::string_view ResolveAR(const StatusContext& context) {
    // Lost tracking outranks the rest: even with objects placed, the user is told how to regain
    // it.
    if (!context.isTracking) return context.isScanning ? TrackingLostWhileScanning : MovePhone;
    if (context.isScanning) return RoomScan;
    if (!context.hasPlaceables) return LookForImages;
    if (context.placedCount > 0) return TouchManipulate;
    return context.planeCount != 0 ? TapToPlace : ScanSurfaces;
}

std::string_view ResolveDesktop(const StatusContext& context) {
    // Fallback comes before the placed count, so its notice stays after objects are placed.
    if (context.isFallback) return context.isCameraFeedActive ? FallbackCamera : Fallback;
    if (context.placedCount > 0) return DesktopManipulate;
    return context.isCameraFeedActive ? CameraPlace : DesktopPlace;
}

}  // namespace

std::string_view StatusMessageResolver::Resolve(const StatusContext& context) {
    if (context.mode == OmviraMode::Desktop) return ResolveDesktop(context);
    if (context.mode == OmviraMode::AR) return ResolveAR(context);
    return Checking;
}

}  // namespace omvira
