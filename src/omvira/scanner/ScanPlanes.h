#pragma once

#include <vector>

#include "ar/Forward.h"
#include "ar/Tracking.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

class MapFrame;
class RoomSurfaceMap;

/// What the AR planes give to a scan: priors for the map, and an anchor that holds the floor's height.
/// Without a plane manager it does nothing.
class ScanPlanes {
public:
    static constexpr float PriorInterval = 0.5f;       ///< seconds
    static constexpr float MinPlaneFloorArea = 1.0f;   ///< m²
    static constexpr float FloorAnchorWithin = 0.15f;  ///< metres between the scanned floor and the anchor's plane

    ScanPlanes(RoomSurfaceMap& roomMap, MapFrame& frame);

    void SetPlaneManager(Ref<ar::PlaneManager> value) { planeManager = std::move(value); }
    void SetListening(bool isListening);

    /// The planes have changed, and the last refresh is long enough ago.
    [[nodiscard]] bool ArePriorsDue() const;
    /// The next refresh is due no sooner than `holdSeconds` from now.
    void RefreshPriors(bool withWalls, float holdSeconds = PriorInterval);

    /// The world height of the lowest large plane that faces up, or not-a-number.
    [[nodiscard]] float FindPlaneFloorHeight() const;

private:
    void OnPlanesChanged(const ar::Changes<ar::Plane>& changes);
    void AttachFloorAnchor();

    RoomSurfaceMap& map;
    MapFrame& mapFrame;
    Ref<ar::PlaneManager> planeManager;
    std::vector<Vector2> polygon;
    std::vector<Vector3> wallOutline;
    bool priorsDirty = false;
    float nextPriors = 0.0f;
    Subscription floorStates;
    Subscription planeChanges;
};

}  // namespace omvira
