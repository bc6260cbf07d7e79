/*
 * Decides which cells of a grid are shown: it picks cells by their evidence, tidies the mask if
 * asked, drops regions that are too small and fills small holes. Each step works on the shown mask
 * left by the one before. `KeepCells` has to come first, since it also marks in `locked` the cells
 * that tidying and hole filling take into account. The grid's kept mask stores the choice before
 * tidying and serves as memory for the next call.
 */
#include "omvira/model/surfaces/SurfaceRegionFilter.h"

#include <algorithm>

#include "omvira/geometry/MaskMorphology.h"
#include "omvira/scan/map/SurfaceGrid.h"

namespace omvira {
namespace {

using Connection = MaskRegions::Connection;
using Run = MaskRegions::Run;

float AreaOf(int cellCount) {
    return static_cast<float>(cellCount) * MapCells::CellArea;
}

bool TouchesBorder(const SurfaceGrid& grid, const Run& run) {
    return run.row == 0 || run.row == grid.Depth() - 1 || run.start == 0 || run.end == grid.Width();
}

}  // namespace

void SurfaceRegionFilter::Apply(SurfaceGrid& grid, const SurfaceFilterSettings& settings) {
    KeepCells(grid, settings.hysteresis);
    if (settings.tidy) Tidy(grid);
    RemoveSmallRegions(grid, settings);
    FillSmallHoles(grid, settings.maxHoleArea);
}

void SurfaceRegionFilter::KeepCells(SurfaceGrid& grid, bool hysteresis) {
    const std::span<const float> logOdds = grid.LogOdds();
    const MaskView prior = grid.Prior();
    const MaskView blocked = grid.Blocked();
    // Still holds the previous call's choice, which hysteresis reads for each cell before it is
    // overwritten.
    const MaskSpan kept = grid.Kept();
    const float priorWeight = grid.PriorWeight();
    locked.assign(blocked.begin(), blocked.end());
    for (size_t i = 0; i < kept.size(); ++i) {
        // Most of a window has never been seen.
        if (logOdds[i] == 0.0f && !prior[i]) {
            kept[i] = false;
            continue;
        }
        // With no memory of being kept, this is the rule of the occupied state.
        kept[i] = !blocked[i] && SurfaceEvidence::Keeps(logOdds[i], prior[i], priorWeight, hysteresis && kept[i]);
        if (SurfaceEvidence::Classify(logOdds[i], prior[i], priorWeight) == CellState::Carved) locked[i] = true;
    }
    std::copy(kept.begin(), kept.end(), grid.Shown().begin());
}

void SurfaceRegionFilter::Tidy(SurfaceGrid& grid) {
    scratch.resize(locked.size());
    // Closing first bridges narrow gaps, so that opening does not wear away parts that were thin
    // only because of them.
    MaskMorphology::Close(grid.Shown(), grid.Width(), grid.Depth(), locked, scratch);
    MaskMorphology::Open(grid.Shown(), grid.Width(), grid.Depth(), locked, scratch);
}

void SurfaceRegionFilter::RemoveSmallRegions(SurfaceGrid& grid, const SurfaceFilterSettings& settings) {
    const MaskSpan shown = grid.Shown();
    regions.Find(shown, grid.Width(), grid.Depth(), true,
                 settings.tidy ? Connection::SidesAndCorners : Connection::Sides);
    const std::span<const int> sizes = regions.Sizes();
    // Region numbers start at 0, so -1 exempts none. Of equally large regions the first is taken.
    const auto exempt = settings.keepLargest ? std::max_element(sizes.begin(), sizes.end()) - sizes.begin() : -1;

    surroundings.assign(sizes.size(), {});
    // All runs of a region have to be surveyed before any of them is judged, hence two passes.
    for (const Run& run : regions.Runs()) {
        if (run.region != exempt) Survey(grid, run, surroundings[run.region]);
    }
    for (const Run& run : regions.Runs()) {
        if (run.region == exempt || Stays(sizes[run.region], surroundings[run.region], settings)) continue;
        std::fill_n(&shown[grid.IndexOf(run.start, run.row)], run.end - run.start, false);
    }
}

void SurfaceRegionFilter::Survey(const SurfaceGrid& grid, const Run& run, Surroundings& around) {
    const auto touch = [&](int x, int z) {
        if (!grid.Contains(x, z)) return;
        around.touchesBlocked |= grid.IsBlocked(grid.IndexOf(x, z));
        around.touchesWall |= grid.IsWall(grid.IndexOf(x, z));
    };
    touch(run.start - 1, run.row);
    touch(run.end, run.row);
    for (int x = run.start; x < run.end; ++x) {
        touch(x, run.row - 1);
        touch(x, run.row + 1);
        around.confirmedCells += grid.IsConfirmed(grid.IndexOf(x, run.row));
    }
}

bool SurfaceRegionFilter::Stays(int cellCount, const Surroundings& around, const SurfaceFilterSettings& settings) {
    // Only settings that keep the largest region ask for confirmed area here; for the others the
    // limit is 0 and no region fails.
    if (around.touchesWall && AreaOf(around.confirmedCells) < settings.MinConfirmedAtWalls()) return false;
    const float area = AreaOf(cellCount);
    // With the floor's settings, 0.15 m² is enough beside a blocked cell, where 0.1 is asked, but
    // not elsewhere, where 0.25 is.
    return area >= settings.minRegionArea || (around.touchesBlocked && area >= settings.minAreaAtObstacles);
}

void SurfaceRegionFilter::FillSmallHoles(SurfaceGrid& grid, float maxHoleArea) {
    regions.Find(grid.Shown(), grid.Width(), grid.Depth(), false, Connection::Sides);
    isOutside.assign(regions.Sizes().size(), false);
    // A gap that reaches the grid's border may go on beyond it, so it does not count as a hole,
    // whatever its size.
    for (const Run& run : regions.Runs()) isOutside[run.region] |= TouchesBorder(grid, run);

    for (const Run& run : regions.Runs()) {
        if (isOutside[run.region] || AreaOf(regions.Sizes()[run.region]) > maxHoleArea) continue;
        for (int x = run.start; x < run.end; ++x) {
            const int index = grid.IndexOf(x, run.row);
            // Locked or covered cells stay hidden even inside a filled hole.
            grid.SetShown(index, !locked[index] && !grid.IsCovered(index));
        }
    }
}

}  // namespace omvira
