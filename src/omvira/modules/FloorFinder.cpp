/*
 * Estimates the world height of the floor from what the current mode offers. Find gathers the
 * readings: in AR the room scan and the planes, on the desktop the virtual ground. Resolve takes
 * the first known one in that order, or else guesses from the camera's height. Resolve and
 * LowestFloorPlane work on their arguments alone, so they need no manager or scene.
 */
#include "omvira/modules/FloorFinder.h"

#include "ar/PlaneManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/desktop/VirtualGround.h"
#include "omvira/scanner/RoomScanner.h"

namespace omvira::FloorFinder {
namespace {

std::vector<PlaneSample> PlaneSamples(const OmviraManager& manager) {
    std::vector<PlaneSample> samples;
    if (!manager.PlaneManager()) return samples;
    for (const ar::Plane* plane : manager.PlaneManager()->Planes()) {
        samples.push_back({.y = plane->Object().Position().y,
                           .isHorizontalUp = plane->Alignment() == ar::PlaneAlignment::HorizontalUp,
                           .isTracking = plane->State() == ar::TrackingState::Tracking,
                           .isSubsumed = plane->SubsumedBy() != nullptr,
                           .area = plane->Area()});
    }
    return samples;
}

}  // namespace

// Without a manager there is neither mode nor camera, so a phoneHeight of 1.5 yields -1.5 with the
// source Fallback.
FloorEstimate Find(const OmviraManager* manager, float phoneHeight) {
    const OmviraMode mode = manager ? manager->Mode() : OmviraMode::Undetermined;
    const Camera* camera = manager ? manager->ActiveCamera() : nullptr;
    const float cameraY = camera ? camera->Object().Position().y : 0.0f;

    float scanFloor = NotANumber;
    float planeFloor = NotANumber;
    std::optional<float> virtualGround;
    if (mode == OmviraMode::AR) {
        if (manager->RoomScanner()) scanFloor = manager->RoomScanner()->FloorHeight();
        planeFloor = LowestFloorPlane(PlaneSamples(*manager), cameraY);
    } else if (mode == OmviraMode::Desktop && manager->DesktopGround()) {
        virtualGround = manager->DesktopGround()->Height();
    }
    return Resolve(scanFloor, planeFloor, virtualGround, cameraY, phoneHeight);
}

FloorEstimate Resolve(float scanFloor, float planeFloor, std::optional<float> virtualGround, float cameraY,
                      float phoneHeight) {
    if (!std::isnan(scanFloor)) return {scanFloor, FloorSource::Scan};
    if (!std::isnan(planeFloor)) return {planeFloor, FloorSource::Plane};
    if (virtualGround) return {*virtualGround, FloorSource::VirtualGround};
    // A negative phoneHeight counts as zero, which keeps the guess from rising above the camera. A
    // cameraY of 1.6 and a phoneHeight of 1.5 give 0.1.
    return {cameraY - std::max(0.0f, phoneHeight), FloorSource::Fallback};
}

float LowestFloorPlane(std::span<const PlaneSample> planes, float cameraY) {
    float lowest = NotANumber;
    for (const PlaneSample& plane : planes) {
        const bool isUsable =
            plane.isHorizontalUp && plane.isTracking && !plane.isSubsumed && plane.area >= MinPlaneArea;
        if (isUsable && plane.y < cameraY && cameraY - plane.y <= MaxDepthBelowCamera) {
            // fmin ignores a not-a-number operand, so the first usable plane replaces the initial
            // value. With the camera at 1.5, planes at 0.7 and 0.0 give 0.0, while one at -1.6
            // lies 3.1 below and is skipped.
            lowest = std::fmin(lowest, plane.y);
        }
    }
    return lowest;
}

}  // namespace omvira::FloorFinder
