/*
 * Builds the status line of a running scan and its closing message from a progress record, with
 * singular and plural forms and areas to one decimal.
 */
#include "omvira/scanner/RoomScanText.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "omvira/Prelude.h"

namespace omvira::RoomScanText {
namespace {

std::string Surfaces(int count) {
    return count == 1 ? "1 surface" : std::to_string(count) + " surfaces";
}

std::string Obstacles(int count) {
    return count == 1 ? "1 obstacle" : std::to_string(count) + " obstacles";
}

std::string Walls(int count) {
    return count == 1 ? "1 wall" : std::to_string(count) + " walls";
}

std::string Area(float squareMeters) {
    return FormatFixed(squareMeters, 1);
}

}  // namespace

std::string Progress(const RoomScanProgress& progress) {
    // Zero obstacles or walls are left out. Two surfaces, 3.4 m² and one wall, with the floor
    // found on a precise source, give "Scanning · 2 surfaces · 3.4 m² checked · 1 wall".
    std::vector<std::string> pieces{Surfaces(progress.surfaceCount), Area(progress.checkedArea) + " m² checked"};
    if (progress.obstacleCount > 0) pieces.push_back(Obstacles(progress.obstacleCount));
    if (progress.wallCount > 0) pieces.push_back(Walls(progress.wallCount));
    if (!progress.floorFound) pieces.emplace_back(FindingFloor);
    return "Scanning · " + Joined(pieces, " · ") + (progress.isPrecise ? "" : " (tracking points)");
}

std::string Finished(const RoomScanProgress& progress) {
    // Quotes the drawn area, where the running line quotes the checked one.
    return fmt::format("Scan finished: {}, {} m².", Surfaces(progress.surfaceCount), Area(progress.surfaceArea));
}

}  // namespace omvira::RoomScanText
