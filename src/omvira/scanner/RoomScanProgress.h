#pragma once

namespace omvira {

/// How far a room scan has come, as of its last rebuild.
struct RoomScanProgress {
    bool isScanning = false;
    int surfaceCount = 0;
    float surfaceArea = 0.0f;  ///< m² that are drawn
    float checkedArea = 0.0f;  ///< m² that have been looked at
    bool isPrecise = false;    ///< false while the scan runs on tracking points
    bool floorFound = false;
    int obstacleCount = 0;
    int wallCount = 0;

    bool operator==(const RoomScanProgress&) const = default;
};

}  // namespace omvira
