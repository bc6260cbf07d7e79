/*
 * Keeps the map's list of levels: finds or makes one for a height, merges those whose heights have
 * drawn together, and drops those with nothing to show or over the limit. AR planes enter between
 * BeginPriors and EndPriors, and AddPrior draws each onto the cells of one level. A level's prior
 * weight depends on whether it is the floor, so SetFloor renews the weights of the whole list. The
 * floor model refers to levels by pointer, so it hears of a merge or removal before the event goes
 * out and the level is destroyed.
 */
#include "omvira/scan/map/RoomSurfaceMap.h"

#include "omvira/geometry/PolygonRaster.h"
#include "omvira/scan/ScanLimits.h"

namespace omvira {

namespace {

constexpr float FloorPlaneDistance = 0.15f;  ///< metres within which an AR plane feeds the floor level
constexpr float JumpFade = 0.25f;            ///< what the height samples from before a jump still count
constexpr float PruneConfirmedArea = 0.1f;   ///< m² that a level must confirm within `PruneAgeFrames`
constexpr int PruneAgeFrames = 80;

struct PriorCells {
    SurfaceLevel& level;
    int cells = 0;

    void AddRun(int row, int first, int last) { cells += level.SetPriorRun(row, first, last); }
};

/// Whether `a` outlives `b` when they merge: the floor, or else the larger, or else the older.
bool Survives(const SurfaceLevel& a, const SurfaceLevel& b) {
    if (a.IsFloor() != b.IsFloor()) return a.IsFloor();
    if (a.SampleCount() != b.SampleCount()) return a.SampleCount() > b.SampleCount();
    return a.Id() < b.Id();
}

float Strength(const SurfaceLevel& level) {
    return level.ShownArea() + level.ConfirmedArea() + FloorModel::PlaneSupport * level.PlaneArea();
}

// Age counts integrated frames, not seconds: a level made at frame 10 can go from frame 90 on,
// unless it has AR planes.
bool HasComeToNothing(const SurfaceLevel& level, int frame) {
    return level.ShownArea() <= 0.0f && level.ConfirmedArea() < PruneConfirmedArea && level.PlaneArea() <= 0.0f &&
           frame - level.CreatedFrame() >= PruneAgeFrames;
}

}  // namespace

RoomSurfaceMap::RoomSurfaceMap() {
    // The switch starts as true and its setter returns early on an unchanged value, so the floor
    // model has to be told here.
    floor.SetPlanesNeedDepth(priorsNeedConfirmation);
}

void RoomSurfaceMap::BeginPriors() {
    inPriorBatch = true;
    for (const auto& level : levels) level->BeginPriors();
}

void RoomSurfaceMap::EndPriors() {
    inPriorBatch = false;
    for (const auto& level : levels) level->EndPriors();
}

void RoomSurfaceMap::AddPrior(float height, std::span<const Vector2> polygon) {
    if (!ScanLimits::IsPlausible(height) || !ScanLimits::IsPlausibleOutline(polygon)) return;
    // The floor reaches farther than EnsureLevel does: with the floor at 0, a plane at 0.12 feeds
    // it instead of making a second level.
    const bool feedsFloor = floor.Level() && std::abs(height - floor.Height()) <= FloorPlaneDistance;
    PriorCells sink{feedsFloor ? *floor.Level() : EnsureLevel(height)};
    PolygonRaster::FillRows(polygon, CellSize, sink, crossings);
    sink.level.AddPlaneSample(height, static_cast<float>(sink.cells) * CellSize * CellSize);
}

void RoomSurfaceMap::ClearPriors() {
    for (const auto& level : levels) level->ClearPriors();
}

void RoomSurfaceMap::SetPriorsNeedConfirmation(bool value) {
    if (value == priorsNeedConfirmation) return;
    priorsNeedConfirmation = value;
    floor.SetPlanesNeedDepth(value);
    UpdatePriorWeights();
}

float RoomSurfaceMap::PriorWeightOf(const SurfaceLevel& level) const {
    const bool needsDepth = priorsNeedConfirmation && !level.IsFloor();
    return needsDepth ? SurfaceEvidence::PrecisePriorWeight : SurfaceEvidence::PriorWeight;
}

void RoomSurfaceMap::UpdatePriorWeights() {
    for (const auto& level : levels) level->SetPriorWeight(PriorWeightOf(*level));
}

SurfaceLevel* RoomSurfaceMap::FindLevel(int id) const {
    for (const auto& level : levels) {
        if (level->Id() == id) return level.get();
    }
    return nullptr;
}

SurfaceLevel* RoomSurfaceMap::NearestLevel(float height, float maxDistance) const {
    SurfaceLevel* nearest = nullptr;
    for (const auto& level : levels) {
        const float distance = std::abs(level->Height() - height);
        // Negated so that a NaN distance is skipped too. The limit shrinks with each find, and on
        // a tie the older level stays.
        if (!(distance < maxDistance)) continue;
        nearest = level.get();
        maxDistance = distance;
    }
    return nearest;
}

SurfaceLevel& RoomSurfaceMap::EnsureLevel(float height) {
    if (SurfaceLevel* nearest = NearestLevel(height, LevelMergeDistance)) return *nearest;
    // The list holds pointers, so the returned reference survives its growth, but not a merge or
    // prune that takes this level.
    SurfaceLevel& level = *levels.emplace_back(std::make_unique<SurfaceLevel>(nextLevelId++, height, framesIntegrated));
    level.SetPriorWeight(PriorWeightOf(level));
    // A level made in the middle of a batch missed the loop in BeginPriors, yet EndPriors will
    // reach it.
    if (inPriorBatch) level.BeginPriors();
    return level;
}

void RoomSurfaceMap::MergeCloseLevels() {
    while (MergeFirstPair()) {
    }
}

bool RoomSurfaceMap::MergeFirstPair() {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (std::size_t j = i + 1; j < levels.size(); ++j) {
            if (std::abs(levels[i]->Height() - levels[j]->Height()) >= RefinedMergeDistance) continue;
            const bool firstSurvives = Survives(*levels[i], *levels[j]);
            // Bound to the level itself, not to its slot, so it stays right when the erase shifts
            // the indices. `from` owns the absorbed level until the event has been raised.
            SurfaceLevel& into = *levels[firstSurvives ? i : j];
            const auto from = TakeLevelAt(firstSurvives ? j : i);
            into.Absorb(*from);
            floor.OnMerged(*from, into);
            LevelMerged.Raise(from->Id(), into.Id());
            return true;
        }
    }
    return false;
}

void RoomSurfaceMap::PruneLevels() {
    // Backwards, so that an erase shifts only entries already checked.
    for (std::size_t i = levels.size(); i-- > 0;) {
        if (!IsProtected(*levels[i]) && HasComeToNothing(*levels[i], framesIntegrated)) RemoveLevelAt(i);
    }
    while (std::ssize(levels) > MaxLevels) {
        std::optional<std::size_t> weakest;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (IsProtected(*levels[i])) continue;
            if (!weakest || Strength(*levels[i]) < Strength(*levels[*weakest])) weakest = i;
        }
        // With only protected levels left the list may stay over the limit; there is nothing to
        // remove, and the loop would not end.
        if (!weakest) return;
        RemoveLevelAt(*weakest);
    }
}

bool RoomSurfaceMap::IsProtected(const SurfaceLevel& level) const {
    return level.IsFloor() || &level == floor.Former();
}

// Later indices shift, so Integrate merges and prunes before its votes take up indices and raw
// pointers.
std::unique_ptr<SurfaceLevel> RoomSurfaceMap::TakeLevelAt(std::size_t index) {
    auto level = std::move(levels[index]);
    levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(index));
    return level;
}

void RoomSurfaceMap::RemoveLevelAt(std::size_t index) {
    const auto level = TakeLevelAt(index);
    floor.OnRemoved(*level);
    LevelRemoved.Raise(level->Id());
}

bool RoomSurfaceMap::SetFloor(int levelId) {
    SurfaceLevel* level = FindLevel(levelId);
    if (!level) return false;
    floor.ForceTrust(level);
    UpdatePriorWeights();
    return true;
}

std::optional<float> RoomSurfaceMap::FloorHeight(float minArea) const {
    if (floor.Level()) return floor.DrawnHeight();
    std::optional<float> lowest;
    std::optional<float> lowestLarge;
    for (const auto& level : levels) {
        if (!level->IsUsable() || level->ShownArea() <= 0.0f) continue;
        lowest = std::min(lowest.value_or(Infinity), level->DrawnHeight());
        // For a minArea of 1, a 0.2 m² level at height 0 and a 1.5 m² one at 0.4 give 0.4; without
        // the larger one the answer is 0.
        if (level->ShownArea() >= minArea) lowestLarge = std::min(lowestLarge.value_or(Infinity), level->DrawnHeight());
    }
    return lowestLarge ? lowestLarge : lowest;
}

bool RoomSurfaceMap::IsTier(const SurfaceLevel& level) const {
    if (level.IsFloor() || !level.IsUsable() || !floor.Level()) return false;
    const float rise = level.DrawnHeight() - floor.DrawnHeight();
    return rise > 0.0f && rise < TierMaxHeight && level.ShownArea() >= TierMinArea;
}

bool RoomSurfaceMap::LiesOnTier(float height, float tolerance) const {
    return std::any_of(levels.begin(), levels.end(), [&](const auto& level) {
        return std::abs(level->Height() - height) <= tolerance && IsTier(*level);
    });
}

bool RoomSurfaceMap::UpdateDrawnHeights(float seconds) {
    bool anyChanged = false;
    // `|=` does not short-circuit, so the levels after the first change are updated too.
    for (const auto& level : levels) anyChanged |= level->UpdateDrawnHeight(seconds);
    return anyChanged;
}

void RoomSurfaceMap::NoteMapMoved() {
    heights.Decay(JumpFade);
    for (const auto& level : levels) level->HurryDrawnHeight();
}

// The events go out before the list is emptied, so a handler can still look a level up by its id.
void RoomSurfaceMap::Clear() {
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may change the list.
    for (std::size_t i = 0; i < levels.size(); ++i) LevelRemoved.Raise(levels[i]->Id());
    levels.clear();
    votes.Clear();
    checkedCells.Clear();
    checkedCount = 0;
    discovery.Clear();
    heights.Clear();
    obstacles.Clear();
    walls.Clear();
    volumes.clear();
    floor.Reset();
    inPriorBatch = false;
    clock = 0.0;
    framesIntegrated = 0;
    reflections = 0;
    implausible = 0;
}

}  // namespace omvira
