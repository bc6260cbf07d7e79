#pragma once

#include <string>
#include <string_view>

#include "omvira/scan/map/FloorState.h"
#include "omvira/scan/sources/MappingState.h"

namespace omvira {

/// What a developer wants to know of a running scan. Heights are in the world, and not-a-number when unknown.
struct ScanDiagnostics {
    MappingState mapping = MappingState::Checking;
    float depthLagMs = 0.0f;
    int depthWidth = 0;
    int depthHeight = 0;
    float confidentRatio = 0.0f;
    float captureMs = 0.0f;
    float integrateMs = 0.0f;
    float rebuildMs = 0.0f;
    float cameraHeight = 0.0f;
    float floorHeight = 0.0f;
    float planeFloorHeight = 0.0f;
    FloorState floor = FloorState::Unknown;
    bool floorFromPlane = false;
    int levelCount = 0;
    int depthSlotsUsed = 0;
    int depthSlots = 0;
    int reflections = 0;
    int implausible = 0;
    int framesIntegrated = 0;
    std::string_view backgroundMode;
    int thermalStatus = 0;

    [[nodiscard]] std::string ToLine() const;
};

}  // namespace omvira
