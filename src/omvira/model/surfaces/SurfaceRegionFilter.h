#pragma once

#include <vector>

#include "omvira/geometry/MaskRegions.h"
#include "omvira/model/surfaces/SurfaceFilterSettings.h"

namespace omvira {

class SurfaceGrid;

/// Decides which cells of a level are shown: those with enough evidence, without specks and pinholes.
class SurfaceRegionFilter {
public:
    /// Writes the grid's kept and shown flags, and nothing else.
    void Apply(SurfaceGrid& grid, const SurfaceFilterSettings& settings = SurfaceFilterSettings::Legacy);

private:
    struct Surroundings {
        bool touchesBlocked = false;
        bool touchesWall = false;
        int confirmedCells = 0;
    };

    static void Survey(const SurfaceGrid& grid, const MaskRegions::Run& run, Surroundings& around);
    static bool Stays(int cellCount, const Surroundings& around, const SurfaceFilterSettings& settings);

    void KeepCells(SurfaceGrid& grid, bool hysteresis);
    void Tidy(SurfaceGrid& grid);
    void RemoveSmallRegions(SurfaceGrid& grid, const SurfaceFilterSettings& settings);
    void FillSmallHoles(SurfaceGrid& grid, float maxHoleArea);

    MaskRegions regions;
    std::vector<Surroundings> surroundings;  ///< of each shown region
    std::vector<uint8_t> isOutside;          ///< of each hidden region
    CellMask locked;                         ///< blocked or carved: never to be shown for the sake of tidiness
    CellMask scratch;
};

}  // namespace omvira
