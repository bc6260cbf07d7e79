/*
 * Gathers one level's evidence in sparse chunks and exchanges it with dense grids for drawing.
 * Votes and prior runs write log-odds and prior flags into the chunks; `CopyTo` lays them out in a
 * window, and `StoreShown` brings the filtered shown and kept flags back. The obstacle passes read
 * those stored flags, so they lag behind newer votes until the next drawing. The running counts of
 * confirmed and prior cells must stay in step with the chunks.
 */
#include "omvira/scan/map/SurfaceLevel.h"

#include <algorithm>
#include <numeric>

#include "omvira/core/utility/OmviraLog.h"
#include "omvira/scan/map/ObstacleGrid.h"
#include "omvira/scan/map/SurfaceGrid.h"

namespace omvira {

namespace {

constexpr int GridBorder = 1;  ///< empty cells around a level's copy, so that each of its cells has all its neighbours

/// Calls `visit(chunk, indexInChunk, indexInWindow, count)` for each row of each chunk, as far as it lies inside the
/// window.
template <class Visit>
void ForEachRowIn(const ChunkMap<SurfaceChunk>& chunks, const CellWindow& window, Visit visit) {
    const Vector2Int origin(window.OriginX(), window.OriginZ());
    const Vector2Int size(window.Width(), window.Depth());
    for (const auto& [key, chunk] : chunks) {
        // The chunk's corner in window coordinates, negative where the chunk begins before the
        // window. With the window's origin at x = -3, chunk -1 has its corner at -32 + 3 = -29, so
        // its rows start at window column 0 and local column 29, and hold 3 cells.
        const Vector2Int corner = SurfaceChunk::CellAt(key, 0) - origin;
        const Vector2Int start = glm::max(corner, 0);
        const Vector2Int end = glm::min(corner + SurfaceChunk::Size, size);
        // A chunk beside the window would otherwise give zero or negative counts. One outside it
        // in z needs no test, because the row loop then never runs.
        if (start.x >= end.x) continue;
        for (int z = start.y; z < end.y; ++z) {
            visit(*chunk, SurfaceChunk::LocalIndex({start.x - corner.x, z - corner.y}), window.IndexOf(start.x, z),
                  end.x - start.x);
        }
    }
}

/// Calls `visit(indexInWindow)` for each shown cell that lies inside the window.
template <class Visit>
void ForEachShownIn(const ChunkMap<SurfaceChunk>& chunks, const CellWindow& window, Visit visit) {
    ForEachRowIn(chunks, window, [&](const SurfaceChunk& chunk, int first, int index, int count) {
        ForEachRun(MaskView(chunk.shown).subspan(first, count), true, [&](int start, int end) {
            for (int i = start; i < end; ++i) visit(index + i);
        });
    });
}

}  // namespace

SurfaceLevel::SurfaceLevel(int id, float seedHeight, int createdFrame)
    : id(id), createdFrame(createdFrame), seedHeight(seedHeight), height(seedHeight) {}

void SurfaceLevel::SetSuppressed(bool value) {
    // Compared before the assignment, so that setting the same value again causes no redraw.
    if (value != isSuppressed) MarkDirty();
    isSuppressed = value;
}

void SurfaceLevel::SetGhost(bool value) {
    if (value != isGhost) MarkDirty();
    isGhost = value;
}

CellState SurfaceLevel::GetState(const Vector2Int& cell) const {
    // A cell without a chunk has log-odds 0 and no prior, which makes it Unknown rather than
    // Carved.
    return SurfaceEvidence::Classify(GetLogOdds(cell), HasPrior(cell), priorWeight);
}

bool SurfaceLevel::HasPrior(const Vector2Int& cell) const {
    const SurfaceChunk* chunk = chunks.FindAround(cell);
    return chunk && chunk->prior[SurfaceChunk::LocalIndex(cell)];
}

bool SurfaceLevel::IsShown(const Vector2Int& cell) const {
    const SurfaceChunk* chunk = chunks.FindAround(cell);
    return chunk && chunk->shown[SurfaceChunk::LocalIndex(cell)];
}

std::optional<float> SurfaceLevel::PlaneHeight() const {
    std::optional<float> best;
    float bestArea = 0.0f;
    for (const PlaneSample& sample : planeSamples) {
        // The distance is taken from the current estimate, not the drawn height. Of equally large
        // planes the first wins, and one without area never counts.
        if (std::abs(sample.height - height) > PlaneNear || sample.area <= bestArea) continue;
        best = sample.height;
        bestArea = sample.area;
    }
    return best;
}

void SurfaceLevel::ApplyVote(const Vector2Int& cell, bool hit, float weight) {
    float& logOdds = chunks.GetOrCreateChunk(SurfaceChunk::ChunkOf(cell)).logOdds[SurfaceChunk::LocalIndex(cell)];
    // The cell leaves the count with its old value and rejoins it with the new one, so only a
    // crossing of the threshold changes the total. A hit of 0.2 on 0.3 gives 0.5, past 0.4, and
    // adds one; a further hit adds nothing.
    confirmedCells -= SurfaceEvidence::IsConfirmed(logOdds);
    logOdds = hit ? SurfaceEvidence::AddHit(logOdds, weight) : SurfaceEvidence::AddMiss(logOdds, weight);
    confirmedCells += SurfaceEvidence::IsConfirmed(logOdds);
    MarkDirty();
}

void SurfaceLevel::Absorb(const SurfaceLevel& other) {
    for (const auto& [key, from] : other.chunks) {
        SurfaceChunk& into = chunks.GetOrCreateChunk(key);
        for (int i = 0; i < SurfaceChunk::CellCount; ++i) {
            // The stronger evidence wins instead of being summed, so two views of one surface do
            // not count twice. A cell carved to -0.5 here but untouched in the other level returns
            // to 0.
            into.logOdds[i] = std::max(into.logOdds[i], from->logOdds[i]);
            into.prior[i] |= from->prior[i];
            into.priorNext[i] |= from->priorNext[i];
            into.shown[i] |= from->shown[i];
            into.kept[i] |= from->kept[i];
        }
    }
    planeSamples.insert(planeSamples.end(), other.planeSamples.begin(), other.planeSamples.end());
    // The merge writes past the running counts, so they are rebuilt from the chunks.
    Recount();
    hasDepthHeight |= other.hasDepthHeight;
    seenCells += other.seenCells;
    throughCells += other.throughCells;
    MarkDirty();
}

void SurfaceLevel::Recount() {
    confirmedCells = 0;
    priorCells = 0;
    for (const auto& [key, chunk] : chunks) {
        for (int i = 0; i < SurfaceChunk::CellCount; ++i) {
            confirmedCells += SurfaceEvidence::IsConfirmed(chunk->logOdds[i]);
            priorCells += chunk->prior[i];
        }
    }
}

void SurfaceLevel::NoteSeen(bool throughSolidCell, float weight) {
    seenCells += weight;
    if (throughSolidCell) throughCells += weight;
}

void SurfaceLevel::DecaySeen(float factor) {
    // Both totals shrink alike, which keeps their ratio: 40 seen and 10 through become 20 and 5 at
    // a factor of 0.5.
    seenCells *= factor;
    throughCells *= factor;
}

void SurfaceLevel::BeginPriors() {
    inPriorBatch = true;
    // Plane samples are dropped at once, so new ones must be added after this call. The old prior
    // cells stay in force until `EndPriors`.
    planeSamples.clear();
    for (const auto& [key, chunk] : chunks) chunk->priorNext.fill(false);
}

void SurfaceLevel::EndPriors() {
    if (!inPriorBatch) return;
    inPriorBatch = false;
    for (const auto& [key, chunk] : chunks) {
        // An unchanged chunk is skipped, so reading the same planes again does not make the level
        // dirty.
        if (chunk->prior == chunk->priorNext) continue;
        // The bytes are promoted to int before the subtraction, so a lost prior counts as -1.
        for (int i = 0; i < SurfaceChunk::CellCount; ++i) priorCells += chunk->priorNext[i] - chunk->prior[i];
        chunk->prior = chunk->priorNext;
        MarkDirty();
    }
}

int SurfaceLevel::SetPriorRun(int row, int firstX, int lastX) {
    for (int x = firstX; x <= lastX; ++x) {
        SurfaceChunk& chunk = chunks.GetOrCreateChunk(SurfaceChunk::ChunkOf({x, row}));
        const int index = SurfaceChunk::LocalIndex({x, row});
        if (inPriorBatch) {
            // Within a batch neither the count nor the dirty flag changes; `EndPriors` settles
            // both.
            chunk.priorNext[index] = true;
        } else if (!chunk.prior[index]) {
            chunk.prior[index] = true;
            ++priorCells;
        }
    }
    if (!inPriorBatch) MarkDirty();
    // Counts the length of the run, including cells that were marked already.
    return lastX - firstX + 1;
}

void SurfaceLevel::ClearPriors() {
    planeSamples.clear();
    for (const auto& [key, chunk] : chunks) chunk->prior.fill(false);
    priorCells = 0;
    if (!chunks.IsEmpty()) MarkDirty();
}

void SurfaceLevel::ForgiveCarvedPriors() {
    for (const auto& [key, chunk] : chunks) {
        for (int i = 0; i < SurfaceChunk::CellCount; ++i) {
            if (!chunk->prior[i] || chunk->logOdds[i] >= 0.0f) continue;
            // Back to no evidence, so the prior alone decides: at the default weight the score is
            // 0.5, above the 0.3 needed to show. The confirmed count needs no change, as a
            // negative cell was never in it.
            chunk->logOdds[i] = 0.0f;
            MarkDirty();
        }
    }
}

void SurfaceLevel::SetPriorWeight(float weight) {
    constexpr float SameWithin = 1e-6f;
    // The tolerance is relative to the larger weight, so rounding noise does not force a redraw.
    if (std::abs(weight - priorWeight) <= SameWithin * std::max(std::abs(weight), std::abs(priorWeight))) return;
    priorWeight = weight;
    MarkDirty();
}

bool SurfaceLevel::CopyTo(SurfaceGrid& grid) const {
    const auto bounds = TryGetCellBounds();
    if (!bounds) return false;
    const Vector2Int origin = bounds->min - GridBorder;
    // Both bounds are inclusive. Cells 4 to 6 give an origin of 3 and a size of 6 - 4 + 1 + 2 = 5.
    const Vector2Int size = bounds->max - bounds->min + 1 + 2 * GridBorder;
    // Multiplied in 64 bits, since the product of two widely spread sides could overflow an int.
    // On failure the grid keeps its former contents.
    if (std::int64_t{size.x} * size.y > MaxGridCells) {
        if (!warnedTooLarge) OmviraLog::Warning("A scanned surface is too spread out to draw. Reset the scan.");
        warnedTooLarge = true;
        return false;
    }

    // Must come before the copying: it sets the window that the row walk clips against and empties
    // the layers, including the border.
    grid.Reset(origin.x, origin.y, size.x, size.y, priorWeight);
    ForEachRowIn(chunks, grid, [&](const SurfaceChunk& chunk, int first, int index, int count) {
        std::copy_n(&chunk.logOdds[first], count, &grid.LogOdds()[index]);
        std::copy_n(&chunk.prior[first], count, &grid.Prior()[index]);
        std::copy_n(&chunk.shown[first], count, &grid.Shown()[index]);
        std::copy_n(&chunk.kept[first], count, &grid.Kept()[index]);
    });
    return true;
}

void SurfaceLevel::StoreShown(const SurfaceGrid& grid) {
    // Cleared first, because cells outside the grid's window are not written below and would keep
    // stale flags.
    for (const auto& [key, chunk] : chunks) {
        chunk->shown.fill(false);
        chunk->kept.fill(false);
    }
    ForEachRowIn(chunks, grid, [&](SurfaceChunk& chunk, int first, int index, int count) {
        std::copy_n(&grid.Shown()[index], count, &chunk.shown[first]);
        std::copy_n(&grid.Kept()[index], count, &chunk.kept[first]);
    });
    int shownCells = 0;
    // The flags are 0 or 1, so their sum is the number of shown cells. The int seed keeps the sum
    // from wrapping at 256.
    for (const auto& [key, chunk] : chunks) shownCells += std::accumulate(chunk->shown.begin(), chunk->shown.end(), 0);
    shownArea = static_cast<float>(shownCells) * CellArea;
}

void SurfaceLevel::HideAll() {
    // The kept flags stay, so the next `CopyTo` still hands them to the filter.
    for (const auto& [key, chunk] : chunks) chunk->shown.fill(false);
    shownArea = 0.0f;
}

void SurfaceLevel::MarkCovered(SurfaceGrid& floorGrid, bool blocks) const {
    // Confirmed cells cover the floor even when they are not drawn, but only shown cells may block
    // it. The second pass also covers cells that are shown without being confirmed, such as those
    // held up by a prior.
    ForEachRowIn(chunks, floorGrid, [&](const SurfaceChunk& chunk, int first, int index, int count) {
        for (int i = 0; i < count; ++i) {
            if (SurfaceEvidence::IsConfirmed(chunk.logOdds[first + i])) floorGrid.SetCovered(index + i, true);
        }
    });
    ForEachShownIn(chunks, floorGrid, [&](int index) {
        floorGrid.SetCovered(index, true);
        if (blocks) floorGrid.SetBlocked(index, true);
    });
}

void SurfaceLevel::MarkObstacle(ObstacleGrid& grid) const {
    ForEachShownIn(chunks, grid, [&](int index) { grid.Set(index, DrawnHeight(), 1.0f, id); });
}

void SurfaceLevel::FreeObstaclesOn(ObstacleGrid& grid, float tolerance) const {
    ForEachShownIn(chunks, grid, [&](int index) {
        // With the level drawn at 0.70 and a tolerance of 0.05, a top at 0.73 is freed as part of
        // the surface, while one at 0.80 stays an obstacle.
        const bool risesAbove = grid.TopAt(index) > DrawnHeight() + tolerance;
        if (!risesAbove) grid.Free(index);
    });
}

}  // namespace omvira
