/*
 * Formats a snapshot of a scan's measurements as one line of key=value pairs, built in four groups
 * and then joined. The struct only holds values, so whoever fills it decides how fresh they are.
 */
#include "omvira/scanner/ScanDiagnostics.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "omvira/Prelude.h"

namespace omvira {
namespace {

// Writes an unknown value as a dash, so that it can't be mistaken for a measured 0.
std::string Number(float value, int decimals) {
    return std::isnan(value) ? "-" : FormatFixed(value, decimals);
}

}  // namespace

std::string ScanDiagnostics::ToLine() const {
    const std::string depth = fmt::format("map={} depth={}x{} lag={}ms conf={}", NameOf(mapping), depthWidth,
                                          depthHeight, Number(depthLagMs, 0), FormatFixed(confidentRatio, 2));
    // The bracket opened after the floor's height is closed by the argument that follows the
    // state: either ",plane)" or ")" alone.
    const std::string heights =
        fmt::format("cam={} floor={}({}{} plane={}", Number(cameraHeight, 2), Number(floorHeight, 3), NameOf(floor),
                    floorFromPlane ? ",plane)" : ")", Number(planeFloorHeight, 3));
    const std::string counts = fmt::format("levels={} slots={}/{} refl={} deep={} frames={}", levelCount,
                                           depthSlotsUsed, depthSlots, reflections, implausible, framesIntegrated);
    const std::string costs = fmt::format("cap={} int={} reb={}ms", FormatFixed(captureMs, 1),
                                          FormatFixed(integrateMs, 1), FormatFixed(rebuildMs, 1));
    return fmt::format("{} {} {} {} bg={} heat={}", depth, heights, counts, costs,
                       backgroundMode.empty() ? "?" : backgroundMode, thermalStatus);
}

}  // namespace omvira
