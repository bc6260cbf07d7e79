#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "omvira/scan/map/ChunkMap.h"

namespace omvira {

class ObstacleGrid;
class SurfaceGrid;

/// The evidence, in log-odds, that something stands on a cell of the floor. A frame's votes are gathered between
/// `BeginFrame` and `EndFrame`, so a cell changes once a frame however many points fall into it.
class ObstacleMap {
public:
    static constexpr float HitWeight = 0.25f;
    static constexpr float MissWeight = 0.15f;
    static constexpr float MinLogOdds = -1.0f;
    static constexpr float MaxLogOdds = 2.0f;
    static constexpr float BlockedOn = 0.5f;
    static constexpr float BlockedOff = 0.2f;
    static constexpr float WeakDecay = 0.08f;       ///< each rebuild
    static constexpr double MinSecondsApart = 1.5;  ///< that a cell's hits must span: who walks past blocks nothing
    static constexpr double FloorSeenAfter = 0.5;   ///< seconds after a hit from which seeing the floor clears a cell
    static constexpr int TopFrames = 3;             ///< agreeing sightings that raise a cell's top
    static constexpr float TopAgreement = 0.1f;     ///< metres
    static constexpr float TopSink = 0.02f;         ///< metres a frame

    /// `time` is in seconds of the scan clock.
    void BeginFrame(double time, float weight);

    void AddHit(const Vector2Int& cell, float y) {
        FrameVote& vote = VoteOf(cell);
        ++vote.hits;
        vote.top = std::max(vote.top, y);
    }

    /// A ray passed through the space where the cell's obstacle should be.
    void AddMiss(const Vector2Int& cell) { ++VoteOf(cell).misses; }
    void AddFloorSeen(const Vector2Int& cell) { VoteOf(cell).floorSeen = true; }
    void EndFrame();

    [[nodiscard]] bool IsBlocked(const Vector2Int& cell) const;
    [[nodiscard]] float LogOddsOf(const Vector2Int& cell) const;

    /// A map height; not-a-number without a top.
    [[nodiscard]] float TopOf(const Vector2Int& cell) const {
        const Chunk* chunk = ChunkAround(cell);
        return chunk ? chunk->top[SurfaceChunk::LocalIndex(cell)] : NotANumber;
    }

    /// False when no cell of the chunk around this one has any evidence.
    [[nodiscard]] bool MayHaveObstacles(const Vector2Int& cell) const {
        const Chunk* chunk = ChunkAround(cell);
        return chunk && chunk->known > 0;
    }

    /// Fades weak cells that got no vote since the last call, and frees the chunks that this empties.
    void DecayWeak();
    void Clear();

    [[nodiscard]] std::optional<CellBounds> TryGetBounds() const { return chunks.TryGetCellBounds(); }

    /// Writes the blocked cells into the grid.
    void CopyTo(ObstacleGrid& grid) const;

    /// Blocks the floor under every blocked cell and its eight neighbours.
    void MarkBlocked(SurfaceGrid& floorGrid) const;

    [[nodiscard]] bool IsEmpty() const { return chunks.IsEmpty(); }
    [[nodiscard]] int BlockedCount() const { return blockedCount; }

    /// Changes whenever the blocked cells do.
    [[nodiscard]] int Version() const { return version; }

private:
    struct Cell {
        double firstHit = 0.0;  ///< of the current streak of positive evidence
        double lastHit = 0.0;
        float logOdds = 0.0f;
        float topCandidate = 0.0f;  ///< a higher top that waits for confirmation
        std::uint8_t topCount = 0;
        bool hasHit = false;
        bool blocked = false;
        bool touched = false;  ///< voted on since the last decay
    };

    struct Chunk {
        Chunk() { top.fill(NotANumber); }

        std::array<Cell, SurfaceChunk::CellCount> cells;
        std::array<float, SurfaceChunk::CellCount> top;  ///< apart from the cells, as it is all that rays read
        int known = 0;                                   ///< cells with positive evidence
        int blockedCells = 0;
    };

    struct FrameVote {
        Vector2Int cell;
        int hits = 0;
        int misses = 0;
        float top = -Infinity;
        bool floorSeen = false;
    };

    FrameVote& VoteOf(const Vector2Int& cell) {
        FrameVote& vote = votes[MapCells::KeyOf(cell)];
        vote.cell = cell;
        return vote;
    }

    /// Remembers the last answer, since a ray stays in one chunk for many cells.
    [[nodiscard]] const Chunk* ChunkAround(const Vector2Int& cell) const {
        const Vector2Int key = SurfaceChunk::ChunkOf(cell);
        if (key != cachedKey) {
            cachedKey = key;
            cachedChunk = chunks.Find(key);
        }
        return cachedChunk;
    }

    void RefreshCache() { cachedChunk = chunks.Find(cachedKey); }
    void Apply(const FrameVote& vote);
    void SetLogOdds(Chunk& chunk, int index, float value);
    void SetBlocked(Chunk& chunk, Cell& cell, bool blocked);
    static void UpdateTop(Chunk& chunk, int index, float seen);

    template <class Visit>
    void ForEachBlockedCell(Visit visit) const;

    ChunkMap<Chunk> chunks;
    FlatMap<FrameVote> votes;
    mutable Vector2Int cachedKey;
    mutable const Chunk* cachedChunk = nullptr;
    double clock = 0.0;
    float frameWeight = 1.0f;
    int blockedCount = 0;
    int version = 0;
};

}  // namespace omvira
