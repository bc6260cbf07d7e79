/*
 * Answers questions about the configuration's lists, passing over empty entries, and names its
 * fields for reading, some with the limits that the validator checks too.
 */
#include "omvira/core/config/OmviraConfig.h"

#include "engine/authoring/Fields.h"
#include "omvira/core/config/ConfigValidator.h"

namespace omvira {

std::vector<const ImageTargetItem*> RouteStopsInOrder(const ImageTargetList& targets) {
    std::vector<const ImageTargetItem*> stops;
    for (const auto& target : targets) {
        // The pointers lead into `targets`, so they hold only while that list lives and is not
        // changed.
        if (target && target->routeStop.IsStop()) stops.push_back(&*target);
    }
    // A plain sort could swap stops with equal numbers, and the order of the route would no longer
    // be settled by the list.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto* a, const auto* b) { return a->routeStop.order < b->routeStop.order; });
    return stops;
}

bool OmviraConfig::HasWallPlaceables() const {
    return std::any_of(placeables.begin(), placeables.end(),
                       [](const auto& item) { return item && item->placeOn == PlaceOn::Wall; });
}

void OmviraConfig::ListFields(Fields& fields) {
    fields("placeables", placeables);
    fields("imageTargets", imageTargets);
    fields("imageLibrary", imageLibrary);
    fields("maxPlacedObjects", maxPlacedObjects, ConfigValidator::PlacedObjectCounts);
    fields("scaleLimits", scaleLimits, ConfigValidator::Scales);
    fields("showPlanesOnStart", showPlanesOnStart);
    fields("realWorldOcclusion", realWorldOcclusion);
    fields("modeOverride", modeOverride);
    fields("showScanDiagnostics", showScanDiagnostics);
    // Goes in without limits; GridCellSize() clamps on reading, so 3 comes out as 1.
    fields("gridCellSize", gridCellSize);
    fields("detectWalls", detectWalls);
    fields("useDeviceCamera", useDeviceCamera);
    fields("preferredCameraName", preferredCameraName);
    fields("desktopSimulateImageTargets", desktopSimulateImageTargets);
}

}  // namespace omvira
