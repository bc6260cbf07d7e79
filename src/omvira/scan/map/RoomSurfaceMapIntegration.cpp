// How `RoomSurfaceMap` turns a frame's points into heights and into votes on the cells of its levels.

#include "omvira/scan/ScanFrame.h"
#include "omvira/scan/map/DepthNoise.h"
#include "omvira/scan/map/HeightFusion.h"
#include "omvira/scan/map/RoomSurfaceMap.h"

namespace omvira {

namespace {

constexpr double DefaultFrameSeconds = 0.125;  ///< the clock's step for a frame without a later time
constexpr float MinFrameWeight = 0.05f;
constexpr float HeightDecay = 0.97f;            ///< of the height histogram, for each frame of full weight
constexpr float SparseHeightWeight = 0.5f;      ///< of a height sample without a normal
constexpr float DiscoveryBelowCamera = 0.2f;    ///< metres; only surfaces that are seen from above become levels
constexpr float DiscoveryAboveFloor = 0.05f;    ///< metres
constexpr float MinRayVertical = 0.15f;         ///< of its length that a ray must drop or rise in order to carve
constexpr float UnconfirmedMissMargin = 0.15f;  ///< metres more, around a level whose height depth has not confirmed
constexpr float SolidPlaneArea = 1.0f;          ///< m² from which a floor's AR planes hide what lies below
constexpr float OwnPlaneArea = 0.5f;            ///< m² of AR planes from which a lower level is no reflection of those

bool IsWithin(float value, float min, float max) {
    return value >= min && value <= max;
}

/// Without normals every point gets the benefit of the doubt.
bool FacesUp(const ScanFrame& frame, int index) {
    return !frame.HasNormals() || frame.IsUpFacing(index);
}

/// Where the ray from `origin` to `point` crosses a height that lies between theirs.
Vector3 CrossingAt(const Vector3& origin, const Vector3& point, float height) {
    return origin + (point - origin) * ((origin.y - height) / (origin.y - point.y));
}

/// A shiny floor mirrors the room, and so shows levels below itself that are only ever seen through it.
void NoteSeenThrough(SurfaceLevel& level, const SurfaceLevel& reference, const Vector3& origin, const Vector3& point,
                     float weight) {
    const float height = reference.Height();
    if (level.Height() >= height || origin.y <= height || point.y >= height) return;
    const Vector2Int cell = MapCells::CellOf(CrossingAt(origin, point, height));
    const float logOdds = reference.GetLogOdds(cell);
    const bool throughPlane = logOdds >= 0.0f && reference.HasPrior(cell) && reference.PlaneArea() >= SolidPlaneArea &&
                              level.PlaneArea() < OwnPlaneArea;
    level.NoteSeen(SurfaceEvidence::IsConfirmed(logOdds) || throughPlane, weight);
}

/// By the level's place in the list, which is small, where ids grow without end and would wrap into each other.
std::uint64_t VoteKeyOf(int levelIndex, const Vector2Int& cell) {
    const auto low24Bits = [](int value) { return static_cast<std::uint64_t>(value & 0xffffff); };
    return static_cast<std::uint64_t>(levelIndex) << 48 | low24Bits(cell.x) << 24 | low24Bits(cell.y);
}

}  // namespace

void RoomSurfaceMap::Integrate(const ScanFrame& frame) {
    const Vector3& origin = frame.Origin();
    if (frame.Count() == 0 || !ScanLimits::IsPlausible(Pose{origin, frame.Rotation()})) return;

    ++framesIntegrated;
    clock = std::isfinite(frame.Time()) && frame.Time() > clock ? frame.Time() : clock + DefaultFrameSeconds;
    const float weight = std::min(std::max(MinFrameWeight, frame.Weight()), 1.0f);
    floor.NoteCamera(origin.y, clock);
    walls.NoteCamera(XZ(origin));
    frameCells.NextFrame();

    if (const auto lowerFloor = floor.Update(levels)) EnsureLevel(*lowerFloor);
    UpdatePriorWeights();

    ClassifyPoints(frame, weight);
    RefineHeights(frame, weight);
    DiscoverLevels();
    MergeCloseLevels();
    PruneLevels();

    CollectVotes(origin, weight);
    ApplyVotes(frame.HasNormals() ? SurfaceEvidence::HitWeight : SurfaceEvidence::SparseHitWeight, weight);
    UpdateObstacles(frame, weight);
}

void RoomSurfaceMap::ClassifyPoints(const ScanFrame& frame, float weight) {
    const Vector3& origin = frame.Origin();
    const float clipHeight = floor.IsTrusted() && origin.y > floor.Height() ? floor.Height() : -Infinity;
    points.resize(frame.Count());
    reflections = 0;
    implausible = 0;

    for (int i = 0; i < frame.Count(); ++i) {
        Point& point = points[i];
        point.flags = 0;
        const Vector3& position = frame.PointAt(i);
        const float distance = Distance(position, origin);
        if (!IsWithin(distance, MinRange, MaxRange)) continue;
        if (floor.CameraAbove(position.y) > FloorModel::MaxCameraAbove) {
            ++implausible;
            continue;
        }

        const std::uint8_t confidence = frame.ConfidenceAt(i);
        if (position.y < clipHeight - DepthNoise::Band(distance)) {
            point = ClipToFloor(frame, i, weight);
        } else {
            point = {position, distance, MapCells::CellOf(position), Usable};
            if (FacesUp(frame, i)) {
                if (confidence >= MinConfidence && IsWithin(distance, MinHitRange, MaxHitRange)) point.flags |= CanHit;
                if (confidence >= HeightConfidence && IsWithin(distance, MinHeightRange, MaxHeightRange)) {
                    point.flags |= CanHeight;
                }
            }
        }
        const bool isSteep = std::abs(position.y - origin.y) >= MinRayVertical * distance;
        if (confidence >= CarveConfidence && frame.AllowCarving() && isSteep) point.flags |= CanCarve;
    }
}

/// A point below a trusted floor is its reflection where the floor is known, and elsewhere a sign of a lower floor.
RoomSurfaceMap::Point RoomSurfaceMap::ClipToFloor(const ScanFrame& frame, int index, float weight) {
    const SurfaceLevel& level = *floor.Level();
    const Vector3& seen = frame.PointAt(index);
    const Vector3 crossing = CrossingAt(frame.Origin(), seen, level.Height());
    Point point{crossing, Distance(crossing, frame.Origin()), MapCells::CellOf(crossing), Usable | Clipped};

    const bool isReliable =
        frame.HasNormals() && frame.IsUpFacing(index) && frame.ConfidenceAt(index) >= HeightConfidence;
    if (SurfaceEvidence::IsConfirmed(level.GetLogOdds(point.cell))) {
        ++reflections;
        point.flags |= Reflection;
    } else if (isReliable && !level.HasPrior(point.cell) &&
               frameCells.Add(point.cell.x, point.cell.y, HeightBinOf(seen.y))) {
        floor.NoteBelow(seen.y, weight);
    }
    return point;
}

void RoomSurfaceMap::RefineHeights(const ScanFrame& frame, float weight) {
    heights.Decay(std::pow(HeightDecay, weight));
    const float sourceWeight = frame.HasNormals() ? 1.0f : SparseHeightWeight;
    const float lowestNew = floor.IsTrusted() ? floor.Height() + DiscoveryAboveFloor : -Infinity;
    const float highestNew = frame.Origin().y - DiscoveryBelowCamera;

    for (const Point& point : points) {
        const float y = point.position.y;
        if (!point.Is(CanHeight) || !frameCells.Add(point.cell.x, point.cell.y, HeightBinOf(y))) continue;
        heights.Add(y, sourceWeight * DepthNoise::HeightWeight(point.distance) * weight, weight);
        if (frame.HasNormals() && y >= lowestNew && y < highestNew && !NearestLevel(y, LevelMergeDistance)) {
            discovery.AddSample(y, weight);
        }
    }
    for (const auto& level : levels) HeightFusion::Fuse(*level, heights);
}

void RoomSurfaceMap::DiscoverLevels() {
    for (const float height : discovery.EndFrame()) EnsureLevel(height);
}

void RoomSurfaceMap::CollectVotes(const Vector3& origin, float weight) {
    votes.Clear();
    const int trustedFloor = floor.IsTrusted() ? IndexOf(floor.Level()) : NoLevel;
    const SurfaceLevel* reference = floor.Reference();

    for (const Point& point : points) {
        if (point.Is(Reflection) && trustedFloor != NoLevel) VoteOf(trustedFloor, point.cell).weak = true;
        if (point.Is(CanHit)) {
            const int hit = LevelHitBy(point.position.y, DepthNoise::HitTolerance(point.distance));
            if (hit != NoLevel) {
                ++VoteOf(hit, point.cell).hits;
                if (reference) NoteSeenThrough(*levels[hit], *reference, origin, point.position, weight);
            }
        }
        if (point.Is(CanCarve)) Carve(origin, point, trustedFloor);
    }
}

int RoomSurfaceMap::IndexOf(const SurfaceLevel* level) const {
    const auto at = std::find_if(levels.begin(), levels.end(), [&](const auto& each) { return each.get() == level; });
    return at == levels.end() ? NoLevel : static_cast<int>(at - levels.begin());
}

int RoomSurfaceMap::LevelHitBy(float y, float tolerance) const {
    int nearest = NoLevel;
    float nearestDistance = Infinity;
    for (int i = 0; i < std::ssize(levels); ++i) {
        const float distance = std::abs(levels[i]->Height() - y);
        if (distance > tolerance || distance >= nearestDistance || levels[i]->IsSuppressed()) continue;
        nearest = i;
        nearestDistance = distance;
    }
    return nearest;
}

/// The ray was free all the way to its point, so no level that it crossed has a surface there.
void RoomSurfaceMap::Carve(const Vector3& origin, const Point& point, int trustedFloor) {
    const float margin = DepthNoise::MissMargin(point.distance);
    for (int i = 0; i < std::ssize(levels); ++i) {
        const SurfaceLevel& level = *levels[i];
        const float cameraAbove = origin.y - level.Height();
        const float pointAbove = point.position.y - level.Height();
        if (cameraAbove * pointAbove >= 0.0f || i == trustedFloor || level.IsSuppressed()) continue;
        if (std::abs(pointAbove) <= margin + (level.IsConfirmed() ? 0.0f : UnconfirmedMissMargin)) continue;
        const Vector3 crossing = origin + (point.position - origin) * (cameraAbove / (cameraAbove - pointAbove));
        ++VoteOf(i, MapCells::CellOf(crossing)).misses;
    }
}

RoomSurfaceMap::Vote& RoomSurfaceMap::VoteOf(int levelIndex, const Vector2Int& cell) {
    Vote& vote = votes[VoteKeyOf(levelIndex, cell)];
    vote.level = levels[levelIndex].get();
    vote.cell = cell;
    return vote;
}

void RoomSurfaceMap::ApplyVotes(float hitWeight, float frameWeight) {
    for (const Vote& vote : votes.Values()) {
        if (vote.hits > 0 && vote.hits >= vote.misses) {
            vote.level->ApplyVote(vote.cell, true, hitWeight * frameWeight);
        } else if (vote.misses > 0) {
            vote.level->ApplyVote(vote.cell, false, frameWeight);
        } else if (vote.weak) {
            vote.level->ApplyVote(vote.cell, true, SurfaceEvidence::ReflectionHitWeight * frameWeight);
        }
        MarkChecked(vote.cell);
    }
    votes.Clear();
}

void RoomSurfaceMap::MarkChecked(const Vector2Int& cell) {
    auto isChecked = checkedCells.GetOrCreateChunk(SurfaceChunk::ChunkOf(cell))[SurfaceChunk::LocalIndex(cell)];
    checkedCount += !isChecked;
    isChecked = true;
}

}  // namespace omvira
