#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ar/ImageLibrary.h"
#include "omvira/core/config/ImageTargetItem.h"
#include "omvira/core/config/ModeOverride.h"
#include "omvira/core/config/PlaceableItem.h"

namespace omvira {

/// An author may leave an entry of either list empty.
using PlaceableList = std::vector<std::optional<PlaceableItem>>;
using ImageTargetList = std::vector<std::optional<ImageTargetItem>>;

/// The targets that are route stops, by ascending order; equal ones keep their places in the list.
std::vector<const ImageTargetItem*> RouteStopsInOrder(const ImageTargetList& targets);

/// What an author says about one scene. Read-only at run time; `ConfigValidator` finds its mistakes.
struct OmviraConfig {
    static constexpr Vector2 DefaultScaleLimits{0.2f, 5.0f};
    static constexpr float MinGridCellSize = 0.1f;  ///< metres
    static constexpr float MaxGridCellSize = 1.0f;

    PlaceableList placeables;
    ImageTargetList imageTargets;
    std::optional<ar::ImageLibrary> imageLibrary;  ///< what AR looks out for; image tracking is off without one
    int maxPlacedObjects = 10;
    Vector2 scaleLimits = DefaultScaleLimits;  ///< smallest and largest scale multiplier
    bool showPlanesOnStart = true;
    bool realWorldOcclusion = true;
    ModeOverride modeOverride = ModeOverride::Auto;
    bool showScanDiagnostics = false;
    float gridCellSize = 0.25f;  ///< metres, as authored: read it through `GridCellSize`
    bool detectWalls = true;
    bool useDeviceCamera = true;
    std::string preferredCameraName;
    bool desktopSimulateImageTargets = true;

    [[nodiscard]] float GridCellSize() const { return Clamp(gridCellSize, MinGridCellSize, MaxGridCellSize); }
    [[nodiscard]] bool HasWallPlaceables() const;

    void ListFields(Fields& fields);
};

}  // namespace omvira
