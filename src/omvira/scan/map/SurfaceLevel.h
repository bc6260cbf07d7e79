#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "omvira/scan/map/ChunkMap.h"
#include "omvira/scan/map/HeightLock.h"
#include "omvira/scan/map/SurfaceEvidence.h"

namespace omvira {

class ObstacleGrid;
class SurfaceGrid;

/// One height at which the room has horizontal surfaces (the floor, all table tops of one height, a shelf), with
/// the evidence for each of its cells. Heights are in map space, areas in m².
class SurfaceLevel : public Referable {
public:
    static constexpr float PlaneNear = 0.05f;  ///< metres within which an AR plane speaks for the level's height
    static constexpr int MaxGridCells = 1048576;
    static constexpr float CellArea = MapCells::CellArea;

    SurfaceLevel(int id, float seedHeight, int createdFrame);

    /// Never reused by a map.
    [[nodiscard]] int Id() const { return id; }
    [[nodiscard]] int CreatedFrame() const { return createdFrame; }
    [[nodiscard]] float SeedHeight() const { return seedHeight; }

    /// The current estimate.
    [[nodiscard]] float Height() const { return height; }
    void SetHeight(float value) { height = value; }

    /// The steadied height, at which the level is drawn and things are placed.
    [[nodiscard]] float DrawnHeight() const { return heightLock.HasValue() ? heightLock.Value() : height; }
    bool UpdateDrawnHeight(float seconds) { return heightLock.Update(height, seconds, PlaneHeight(), isFloor); }
    void HurryDrawnHeight() { heightLock.Hurry(); }

    /// Depth samples have given the level its height.
    void ConfirmHeight() { hasDepthHeight = true; }
    [[nodiscard]] bool HasDepthHeight() const { return hasDepthHeight; }
    [[nodiscard]] bool IsConfirmed() const { return hasDepthHeight; }

    /// Fusions in a row in which depth and the AR plane disagreed about the floor's height.
    [[nodiscard]] int PlaneDisagreement() const { return planeDisagreement; }
    void SetPlaneDisagreement(int fusions) { planeDisagreement = fusions; }

    [[nodiscard]] bool IsFloor() const { return isFloor; }
    void SetFloor(bool value) { isFloor = value; }

    /// It lies below a trusted floor.
    [[nodiscard]] bool IsSuppressed() const { return isSuppressed; }
    void SetSuppressed(bool value);

    /// It is a mirror image, seen through another surface.
    [[nodiscard]] bool IsGhost() const { return isGhost; }
    void SetGhost(bool value);

    [[nodiscard]] bool IsUsable() const { return !isSuppressed && !isGhost; }

    /// It needs redrawing.
    [[nodiscard]] bool IsDirty() const { return isDirty; }
    void MarkDirty() { isDirty = true; }
    void MarkClean() { isDirty = false; }

    [[nodiscard]] float GetLogOdds(const Vector2Int& cell) const {
        const SurfaceChunk* chunk = chunks.FindAround(cell);
        return chunk ? chunk->logOdds[SurfaceChunk::LocalIndex(cell)] : 0.0f;
    }
    [[nodiscard]] CellState GetState(const Vector2Int& cell) const;
    [[nodiscard]] bool HasPrior(const Vector2Int& cell) const;
    [[nodiscard]] bool IsShown(const Vector2Int& cell) const;
    [[nodiscard]] std::optional<CellBounds> TryGetCellBounds() const { return chunks.TryGetCellBounds(); }

    [[nodiscard]] float SampleCount() const { return static_cast<float>(confirmedCells); }
    [[nodiscard]] float ConfirmedArea() const { return SampleCount() * CellArea; }
    [[nodiscard]] float ShownArea() const { return shownArea; }
    [[nodiscard]] float PlaneArea() const { return static_cast<float>(priorCells) * CellArea; }

    /// The height of the largest AR plane near the level.
    [[nodiscard]] std::optional<float> PlaneHeight() const;

    /// `weight` is the whole increment for a hit, and the frame's weight for a miss.
    void ApplyVote(const Vector2Int& cell, bool hit, float weight);

    /// Takes over the evidence of a level that has come too close. Height, id and role stay.
    void Absorb(const SurfaceLevel& other);

    /// Counts a hit whose ray crossed the floor's height on its way down to this level.
    void NoteSeen(bool throughSolidCell, float weight);
    void DecaySeen(float factor);
    [[nodiscard]] float SeenCells() const { return seenCells; }
    [[nodiscard]] float ThroughCells() const { return throughCells; }

    /// Between these two, prior runs build a new set of prior cells, which then replaces the old one.
    void BeginPriors();
    void EndPriors();

    /// Marks the cells `firstX`…`lastX` of a row as lying under an AR plane, and returns how many they are.
    int SetPriorRun(int row, int firstX, int lastX);
    void AddPlaneSample(float planeHeight, float area) { planeSamples.push_back({planeHeight, area}); }
    void ClearPriors();

    /// Undoes the carving of cells under AR planes.
    void ForgiveCarvedPriors();

    [[nodiscard]] float PriorWeight() const { return priorWeight; }
    void SetPriorWeight(float weight);

    /// Fills the grid with the level and a border of one cell. False for a level that is empty or too spread out.
    bool CopyTo(SurfaceGrid& grid) const;

    /// Takes the shown and kept flags back from the filtered grid.
    void StoreShown(const SurfaceGrid& grid);
    void HideAll();

    /// Marks the floor under this level as covered, and with `blocks` the floor under its shown cells as blocked.
    void MarkCovered(SurfaceGrid& floorGrid, bool blocks) const;

    /// Writes the shown cells into the grid as obstacles of this level's height.
    void MarkObstacle(ObstacleGrid& grid) const;

    /// Frees the obstacle cells under the shown cells, except those that rise more than `tolerance` above the level.
    void FreeObstaclesOn(ObstacleGrid& grid, float tolerance) const;

private:
    struct PlaneSample {
        float height = 0.0f;
        float area = 0.0f;
    };

    void Recount();

    ChunkMap<SurfaceChunk> chunks;
    std::vector<PlaneSample> planeSamples;
    HeightLock heightLock;
    int id;
    int createdFrame;
    float seedHeight;
    float height;
    int confirmedCells = 0;
    int priorCells = 0;
    int planeDisagreement = 0;
    float shownArea = 0.0f;
    float priorWeight = SurfaceEvidence::PriorWeight;
    float seenCells = 0.0f;
    float throughCells = 0.0f;
    bool hasDepthHeight = false;
    bool isDirty = true;
    bool isFloor = false;
    bool isSuppressed = false;
    bool isGhost = false;
    bool inPriorBatch = false;
    mutable bool warnedTooLarge = false;
};

using SurfaceLevels = std::vector<std::unique_ptr<SurfaceLevel>>;

}  // namespace omvira
