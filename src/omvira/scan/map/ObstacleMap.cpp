/*
 * Turns each frame's votes into lasting evidence per cell, and that evidence into blocked cells
 * with a top height. Votes wait until EndFrame applies them, one per cell; changes of log-odds go
 * through SetLogOdds, which keeps the chunk counters and the blocked state in step. DecayWeak uses
 * those counters to free chunks, and the copying methods use them to skip chunks. Whatever may
 * create or free a chunk ends by refreshing the cached pointer.
 */
#include "omvira/scan/map/ObstacleMap.h"

#include "omvira/scan/map/ObstacleGrid.h"
#include "omvira/scan/map/SurfaceGrid.h"

namespace omvira {

void ObstacleMap::BeginFrame(double time, float weight) {
    clock = time;
    frameWeight = weight;
    votes.Clear();
}

void ObstacleMap::EndFrame() {
    for (const FrameVote& vote : votes.Values()) Apply(vote);
    votes.Clear();
    // A chunk created just now may be one that the cache still remembers as absent.
    RefreshCache();
}

void ObstacleMap::Apply(const FrameVote& vote) {
    const Vector2Int key = SurfaceChunk::ChunkOf(vote.cell);
    // Only a hit creates a chunk; a miss where nothing is known has nothing to weaken.
    Chunk* chunk = vote.hits > 0 ? &chunks.GetOrCreateChunk(key) : chunks.Find(key);
    if (!chunk) return;
    const int index = SurfaceChunk::LocalIndex(vote.cell);
    Cell& cell = chunk->cells[index];
    cell.touched = true;

    float logOdds = cell.logOdds;
    if (vote.hits > 0 && vote.hits >= vote.misses) {
        if (!cell.hasHit) cell.firstHit = clock;
        cell.hasHit = true;
        cell.lastHit = clock;
        // Earlier misses are forgotten at the first hit: at frame weight 1, a cell at -1 goes to
        // 0.25, not to -0.75.
        logOdds = std::min(std::max(logOdds, 0.0f) + HitWeight * frameWeight, MaxLogOdds);
        UpdateTop(*chunk, index, vote.top);
    } else {
        logOdds = std::max(logOdds - MissWeight * frameWeight, MinLogOdds);
    }
    // Dropping to 0 makes SetLogOdds unblock the cell at once, where misses alone would take many
    // frames. The wait keeps a floor sighting right after a hit from doing so.
    const bool hasLeft = vote.floorSeen && vote.hits == 0 && cell.hasHit && clock - cell.lastHit > FloorSeenAfter;
    SetLogOdds(*chunk, index, hasLeft ? std::min(logOdds, 0.0f) : logOdds);
}

void ObstacleMap::SetLogOdds(Chunk& chunk, int index, float value) {
    Cell& cell = chunk.cells[index];
    // Adds 1, 0 or -1 as the cell gains or loses positive evidence, so it must run before the old
    // value is overwritten.
    chunk.known += (value > 0.0f) - (cell.logOdds > 0.0f);
    cell.logOdds = value;
    if (value <= 0.0f) {
        // Ends the streak: the next hit sets firstHit anew, and MinSecondsApart has to pass again
        // before the cell can block.
        cell.hasHit = false;
        cell.topCount = 0;
        chunk.top[index] = NotANumber;
    }

    if (cell.blocked) {
        // Between BlockedOff and BlockedOn a cell keeps its state, so evidence hovering near one
        // limit does not make it flicker.
        if (value < BlockedOff) SetBlocked(chunk, cell, false);
    } else if (value > BlockedOn && cell.hasHit && cell.lastHit - cell.firstHit >= MinSecondsApart) {
        SetBlocked(chunk, cell, true);
    }
}

void ObstacleMap::SetBlocked(Chunk& chunk, Cell& cell, bool blocked) {
    cell.blocked = blocked;
    chunk.blockedCells += blocked ? 1 : -1;
    blockedCount += blocked ? 1 : -1;
    ++version;
}

/// A top sinks slowly, and rises only to the lowest of several agreeing sightings: one flying pixel moves nothing.
void ObstacleMap::UpdateTop(Chunk& chunk, int index, float seen) {
    float& top = chunk.top[index];
    Cell& cell = chunk.cells[index];
    if (std::isnan(top) || seen <= top) {
        top = std::isnan(top) ? seen : std::max(top - TopSink, seen);
        // A sighting at or below the top also discards a pending higher one.
        cell.topCount = 0;
    } else if (cell.topCount == 0 || std::abs(seen - cell.topCandidate) > TopAgreement) {
        cell.topCandidate = seen;
        cell.topCount = 1;
    } else {
        // Over a top of 1.00, sightings of 1.30, 1.25 and 1.28 agree, and the third raises the top
        // to 1.25.
        cell.topCandidate = std::min(cell.topCandidate, seen);
        if (++cell.topCount < TopFrames) return;
        top = cell.topCandidate;
        cell.topCount = 0;
    }
}

bool ObstacleMap::IsBlocked(const Vector2Int& cell) const {
    const Chunk* chunk = ChunkAround(cell);
    return chunk && chunk->cells[SurfaceChunk::LocalIndex(cell)].blocked;
}

float ObstacleMap::LogOddsOf(const Vector2Int& cell) const {
    const Chunk* chunk = ChunkAround(cell);
    return chunk ? chunk->cells[SurfaceChunk::LocalIndex(cell)].logOdds : 0.0f;
}

void ObstacleMap::DecayWeak() {
    for (const auto& [key, chunk] : chunks) {
        for (int index = 0; index < SurfaceChunk::CellCount; ++index) {
            Cell& cell = chunk->cells[index];
            // Cells above BlockedOn that still wait for their hits to span enough time are left
            // alone, as are blocked ones.
            const bool isWeak = cell.logOdds > 0.0f && cell.logOdds <= BlockedOn && !cell.blocked;
            if (isWeak && !cell.touched) SetLogOdds(*chunk, index, std::max(cell.logOdds - WeakDecay, 0.0f));
            cell.touched = false;
        }
    }
    // Negative log-odds in such a chunk are lost too, which costs nothing for blocking, since a
    // hit starts from 0 anyway.
    chunks.EraseIf([](const Chunk& chunk) { return chunk.known == 0 && chunk.blockedCells == 0; });
    // The cached chunk may have just been freed.
    RefreshCache();
}

void ObstacleMap::Clear() {
    // Has to be asked before the chunks are cleared, as the map is empty afterwards.
    if (!IsEmpty()) ++version;
    chunks.Clear();
    votes.Clear();
    blockedCount = 0;
    RefreshCache();
}

template <class Visit>
void ObstacleMap::ForEachBlockedCell(Visit visit) const {
    for (const auto& [key, chunk] : chunks) {
        if (chunk->blockedCells == 0) continue;
        for (int index = 0; index < SurfaceChunk::CellCount; ++index) {
            if (chunk->cells[index].blocked) visit(SurfaceChunk::CellAt(key, index));
        }
    }
}

void ObstacleMap::CopyTo(ObstacleGrid& grid) const {
    ForEachBlockedCell([&](const Vector2Int& cell) {
        const auto index = grid.TryIndexOf(cell);
        if (!index) return;
        // Confidence grows from 0 at BlockedOff to 1 at MaxLogOdds, so log-odds of 1.1 give 0.5.
        grid.Set(*index, TopOf(cell), InverseLerp(BlockedOff, MaxLogOdds, LogOddsOf(cell)), ObstacleGrid::NoLevel);
    });
}

void ObstacleMap::MarkBlocked(SurfaceGrid& floorGrid) const {
    ForEachBlockedCell([&](const Vector2Int& cell) {
        for (const Vector2Int& offset : MapCells::Neighbourhood) {
            // Each neighbour is looked up by itself, since a blocked cell just outside the window
            // can still reach into it.
            if (const auto index = floorGrid.TryIndexOf(cell + offset)) floorGrid.SetBlocked(*index, true);
        }
    });
}

}  // namespace omvira
