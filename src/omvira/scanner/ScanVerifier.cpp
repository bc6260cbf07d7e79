/*
 * Judges whether a kept map still fits the room by sorting the points of fresh frames into three
 * groups: near the kept floor, at the height of a raised level, or explained by neither. Begin
 * resets the tallies and must come first, Add feeds them frame by frame, and Finish weighs them
 * without changing them, so it can be asked repeatedly while more frames arrive.
 */
#include "omvira/scanner/ScanVerifier.h"

#include "omvira/scan/ScanFrame.h"
#include "omvira/scan/map/DepthNoise.h"
#include "omvira/scan/map/RoomSurfaceMap.h"

namespace omvira {

void ScanVerifier::Begin(const RoomSurfaceMap& scannedMap) {
    map = &scannedMap;
    floorHeights.Clear();
    unknownHeights.Clear();
    raisedPoints = 0;
    raisedAgreeing = 0;
    frames = 0;
}

void ScanVerifier::Add(const ScanFrame& mapFrame) {
    if (!map || mapFrame.Count() == 0) return;

    ++frames;
    // Starts a new set of cells, so that AddHeight counts a cell and height bin once per frame but
    // again in the next one.
    frameCells.NextFrame();
    for (int i = 0; i < mapFrame.Count(); ++i) {
        if (mapFrame.ConfidenceAt(i) < RoomSurfaceMap::HeightConfidence) continue;
        if (mapFrame.HasNormals() && !mapFrame.IsUpFacing(i)) continue;

        // A distance that is not a number is in no range.
        const float distance = Distance(mapFrame.Origin(), mapFrame.PointAt(i));
        if (distance >= RoomSurfaceMap::MinHeightRange && distance <= RoomSurfaceMap::MaxHeightRange) {
            AddPoint(mapFrame.PointAt(i), distance);
        }
    }
}

ScanVerifier::Result ScanVerifier::Finish() const {
    // With 100 raised points of which 59 agree, the share is 0.59 and the surfaces disagree; with
    // 99 points the share is not consulted.
    const bool surfacesDisagree = raisedPoints >= MinRaisedPoints && Agreement() < MinAgreement;
    const SurfaceLevel* floor = map ? map->Floor().Level() : nullptr;

    if (const auto height = floor ? floorHeights.TryStrongestMode(MinFloorCells) : std::nullopt) {
        const float shift = *height - floor->Height();
        // A kept floor at 0.00 with the strongest height at 0.04 gives a shift of 0.04, which is
        // Shifted; 0.01 would match, and 0.08 is Moved. Disagreeing table tops overrule even a
        // perfect floor.
        if (surfacesDisagree || std::abs(shift) > MaxShift) return {ScanVerdict::Moved, shift};
        return {std::abs(shift) <= Tolerance ? ScanVerdict::Matches : ScanVerdict::Shifted, shift};
    }
    // The kept floor was not seen well enough, but a strong unexplained height nearby suggests
    // that it lies there instead. No shift is measured in this case, so it stays zero.
    const bool floorLiesElsewhere = floor && unknownHeights.TryStrongestMode(MinFloorCells).has_value();
    return {surfacesDisagree || floorLiesElsewhere ? ScanVerdict::Moved : ScanVerdict::Unknown};
}

float ScanVerifier::Agreement() const {
    // No raised points counts as full agreement, so that a bare room is not taken for a changed
    // one.
    return raisedPoints == 0 ? 1.0f : static_cast<float>(raisedAgreeing) / static_cast<float>(raisedPoints);
}

void ScanVerifier::AddPoint(const Vector3& point, float distance) {
    const SurfaceLevel* floor = map->Floor().Level();
    // Without a floor the distance is infinite, so a point can only count for a raised level.
    const float offFloor = floor ? std::abs(point.y - floor->Height()) : Infinity;
    if (offFloor <= FloorWindow) {
        AddHeight(floorHeights, point, distance);
    } else if (!NoteRaisedPoint(point, DepthNoise::HitTolerance(distance)) && offFloor <= SearchWindow) {
        AddHeight(unknownHeights, point, distance);
    }
}

/// False when no raised level lies at the point's height.
bool ScanVerifier::NoteRaisedPoint(const Vector3& point, float tolerance) {
    const SurfaceLevel* nearest = nullptr;
    for (const auto& level : map->Levels()) {
        if (level.get() == map->Floor().Level() || !level->IsUsable() || level->ShownArea() <= 0.0f) continue;
        // The tolerance shrinks to the best match so far, which leaves the nearest level in height
        // at the end of the loop.
        if (const float off = std::abs(level->Height() - point.y); off <= tolerance) {
            nearest = level.get();
            tolerance = off;
        }
    }
    if (!nearest) return false;

    ++raisedPoints;
    // The height alone makes it a raised point; it agrees only if the level is also shown in that
    // cell.
    if (nearest->IsShown(MapCells::CellOf(point))) ++raisedAgreeing;
    return true;
}

void ScanVerifier::AddHeight(HeightHistogram& heights, const Vector3& point, float distance) {
    const Vector2Int cell = MapCells::CellOf(point);
    // Many points of one frame can fall into the same cell and bin. Only the first adds weight, so
    // dense depth close to the phone does not outvote the rest of the floor.
    if (frameCells.Add(cell.x, cell.y, RoomSurfaceMap::HeightBinOf(point.y))) {
        heights.Add(point.y, DepthNoise::HeightWeight(distance), 1.0f);
    }
}

}  // namespace omvira
