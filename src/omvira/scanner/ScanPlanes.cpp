/*
 * Passes what the AR planes know to the map and its frame. Plane changes only mark the priors as
 * dirty; the owner polls ArePriorsDue and calls RefreshPriors, which limits how often they are
 * applied. The floor's anchor is sought when the floor becomes trusted, and again on plane updates
 * while it is lacking.
 */
#include "omvira/scanner/ScanPlanes.h"

#include "ar/PlaneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "omvira/scan/MapFrame.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "omvira/scanner/ArcorePriors.h"

namespace omvira {

ScanPlanes::ScanPlanes(RoomSurfaceMap& roomMap, MapFrame& frame) : map(roomMap), mapFrame(frame) {
    floorStates = map.Floor().StateChanged.Subscribe([this](FloorState state) {
        if (state == FloorState::Trusted) AttachFloorAnchor();
    });
}

void ScanPlanes::SetListening(bool isListening) {
    // The old subscription is dropped first, so that listening twice does not handle each change
    // twice.
    planeChanges = {};
    if (!isListening || !planeManager) return;

    planeChanges = planeManager->PlanesChanged.Subscribe([this](const auto& changes) { OnPlanesChanged(changes); });
}

bool ScanPlanes::ArePriorsDue() const {
    return priorsDirty && Time::Now() >= nextPriors;
}

void ScanPlanes::RefreshPriors(bool withWalls, float holdSeconds) {
    priorsDirty = false;
    nextPriors = Time::Now() + holdSeconds;
    if (!planeManager) return;

    ArcorePlanePriors::Apply(*planeManager, map, polygon, mapFrame.WorldToMap());
    if (withWalls) ArcoreWallPriors::Apply(*planeManager, map.Walls(), wallOutline, mapFrame.WorldToMap());
}

float ScanPlanes::FindPlaneFloorHeight() const {
    float lowest = NotANumber;
    if (!planeManager) return lowest;

    for (const ar::Plane* plane : planeManager->Planes()) {
        if (IsLiveSurface(*plane) && plane->Area() >= MinPlaneFloorArea) {
            // fmin ignores a not-a-number, so the first plane that fits replaces the starting
            // value.
            lowest = std::fmin(lowest, plane->Object().Position().y);
        }
    }
    return lowest;
}

void ScanPlanes::OnPlanesChanged(const ar::Changes<ar::Plane>& changes) {
    priorsDirty = true;
    // Removals are reported first, so that the question about the anchor below is put to a frame
    // that knows of them.
    for (const ar::Plane* plane : changes.removed) mapFrame.OnPlaneRemoved(plane->Id(), plane->SubsumedBy());

    const bool needsAnchor = map.FloorState() == FloorState::Trusted && !mapFrame.HasFloorAnchor();
    if (needsAnchor && !changes.updated.empty()) AttachFloorAnchor();
}

void ScanPlanes::AttachFloorAnchor() {
    if (!planeManager || !map.Floor().Level()) return;

    const ar::Plane* largest = nullptr;
    for (const ar::Plane* plane : planeManager->Planes()) {
        // The floor's height is in the map's space, so the plane is moved there before comparing.
        // With the floor at 0.02, a plane at 0.15 is near enough and one at 0.20 is not.
        const float offFloor = std::abs(mapFrame.ToMap(plane->Object().Position()).y - map.Floor().Height());
        const bool isFloor = IsLiveSurface(*plane) && offFloor <= FloorAnchorWithin;
        if (isFloor && (!largest || plane->Area() > largest->Area())) largest = plane;
    }
    mapFrame.TryAttachFloor(largest);
}

}  // namespace omvira
