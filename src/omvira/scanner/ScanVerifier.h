#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Vector.h"
#include "omvira/Prelude.h"
#include "omvira/scan/map/FrameCellSet.h"
#include "omvira/scan/map/HeightHistogram.h"

namespace omvira {

class RoomSurfaceMap;
class ScanFrame;

enum class ScanVerdict {
    Unknown,  ///< too little was seen to tell
    Matches,
    Shifted,  ///< the model is right, but a little too high or too low
    Moved,
};
constexpr auto NamesOf(ScanVerdict) {
    return Names("Unknown", "Matches", "Shifted", "Moved");
}

/// Compares fresh frames with a kept room map: is the floor at its height, and are the table tops in their places?
class ScanVerifier {
public:
    static constexpr float Tolerance = 0.02f;    ///< metres of floor error that still match
    static constexpr float MaxShift = 0.06f;     ///< metres of floor error that a shift can mend
    static constexpr float MinAgreement = 0.6f;  ///< share of the points at a raised level's height that lie on it
    static constexpr int MinRaisedPoints = 100;  ///< before that share counts
    static constexpr float MinFloorCells = 120.0f;
    static constexpr float FloorWindow = 0.15f;  ///< metres around the kept floor in which a point is floor
    static constexpr float SearchWindow = 0.6f;  ///< and in which one that nothing explains may be the real floor

    struct Result {
        ScanVerdict verdict = ScanVerdict::Unknown;
        float floorShift = 0.0f;  ///< metres by which the real floor lies above the kept one
    };

    /// The map must stand until `Finish`.
    void Begin(const RoomSurfaceMap& scannedMap);
    void Add(const ScanFrame& mapFrame);
    [[nodiscard]] Result Finish() const;

    [[nodiscard]] int Frames() const { return frames; }
    [[nodiscard]] float Agreement() const;

private:
    void AddPoint(const Vector3& point, float distance);
    bool NoteRaisedPoint(const Vector3& point, float tolerance);
    void AddHeight(HeightHistogram& heights, const Vector3& point, float distance);

    HeightHistogram floorHeights;
    HeightHistogram unknownHeights;
    FrameCellSet frameCells;
    const RoomSurfaceMap* map = nullptr;
    int raisedPoints = 0;
    int raisedAgreeing = 0;
    int frames = 0;
};

}  // namespace omvira
