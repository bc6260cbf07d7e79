/*
 * Turns plane outlines and boxes of kind `Wall` into straight upright walls, and blocks floor
 * cells with them. Planes and obstacle walls are stored as they were found, and `Rebuild` derives
 * `segments` from them afresh, so a new plane has no effect on `MarkBlocked` or `Blocks` until the
 * next `Rebuild`. Camera positions are gathered separately and only decide which side of a wall
 * counts as behind it. Seen from above, a point is (x, z), and left of a wall means a positive
 * cross product with its direction.
 */
#include "omvira/scan/map/WallModel.h"

#include <utility>

#include "omvira/geometry/PolygonMath.h"
#include "omvira/geometry/RoomAxes.h"
#include "omvira/geometry/YawAxes.h"
#include "omvira/scan/ScanLimits.h"
#include "omvira/scan/map/GridRay.h"
#include "omvira/scan/map/SurfaceGrid.h"

namespace omvira {

namespace {

// For a unit normal this means a horizontal part shorter than 0.001: the plane is practically
// level and has no usable direction to normalize.
constexpr float MinNormalSquared = 1e-6f;  ///< of a plane's normal, seen from above
constexpr float SameWithin = 0.001f;       ///< metres

/// The plane's outline, flattened onto its mean line. `facing` is its unit normal seen from above.
WallSegment WallOfPlane(std::span<const Vector3> outline, const Vector2& facing) {
    // The tangent is `facing` turned by 90°, so the smallest and largest projections on it are the
    // wall's ends. The projections on `facing` are averaged instead, which evens out an outline
    // that is not quite flat.
    const Vector2 tangent(-facing.y, facing.x);
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    float offsets = 0.0f;
    for (const Vector3& point : outline) {
        const Vector2 alongAndUp(Dot(tangent, XZ(point)), point.y);
        min = glm::min(min, alongAndUp);
        max = glm::max(max, alongAndUp);
        offsets += Dot(facing, XZ(point));
    }
    const Vector2 foot = facing * (offsets / static_cast<float>(outline.size()));
    return {foot + tangent * min.x, foot + tangent * max.x, min.y, max.y, WallModel::PlaneConfidence, true};
}

WallSegment WallOfBox(const ObstacleVolume& box) {
    // The wall runs through the middle of the box along its longer horizontal side, and the box's
    // thickness is dropped. A box of 2 m by 0.2 m gives ends 1 m to either side of its centre.
    const Vector3 axis = box.size.x >= box.size.z ? box.pose.Right() : box.pose.Forward();
    const Vector2 half = XZ(axis) * (std::max(box.size.x, box.size.z) * 0.5f);
    const Vector2 center = XZ(box.pose.position);
    return {center - half, center + half, box.pose.position.y, box.Top(), box.confidence, false};
}

bool IsPlausible(const WallSegment& wall) {
    return ScanLimits::IsPlausible(AtHeight(wall.a, wall.bottom)) &&
           ScanLimits::IsPlausible(AtHeight(wall.b, wall.top));
}

WallSegment OnTheFloor(WallSegment wall, float floorHeight) {
    wall.bottom = floorHeight;
    return wall;
}

bool IsTallEnough(const WallSegment& plane, float floorHeight) {
    return plane.top > floorHeight && (plane.top - floorHeight >= WallModel::MinTopAboveFloor ||
                                       plane.top - plane.bottom >= WallModel::MinPlaneHeight);
}

// Ends are compared in order, so a wall whose `a` and `b` have swapped counts as a different one.
bool Same(const WallSegment& one, const WallSegment& other) {
    return Distance(one.a, other.a) <= SameWithin && Distance(one.b, other.b) <= SameWithin &&
           std::abs(one.bottom - other.bottom) <= SameWithin && std::abs(one.top - other.top) <= SameWithin;
}

/// The interval that the wall covers on a line.
std::pair<float, float> Span(const WallSegment& wall, const Vector2& origin, const Vector2& along) {
    // The braces matter: `minmax` of an initializer list returns values, while its two-argument
    // form would return references to temporaries that are already gone.
    return std::minmax({Dot(along, wall.a - origin), Dot(along, wall.b - origin)});
}

/// The wall with its nearer end moved onto the corner, if that is close enough.
std::optional<WallSegment> TryExtend(WallSegment wall, const Vector2& corner) {
    Vector2& end = Distance(wall.a, corner) <= Distance(wall.b, corner) ? wall.a : wall.b;
    if (Distance(end, corner) > WallModel::CornerDistance) return std::nullopt;
    end = corner;
    return wall;
}

bool RunsThrough(const WallSegment& wall, const Vector2Int& cell) {
    return wall.DistanceTo(MapCells::CenterOf(cell)) <= WallModel::HalfThickness;
}

void MarkWall(SurfaceGrid& floorGrid, int index) {
    floorGrid.SetBlocked(index, true);
    floorGrid.SetWall(index, true);
}

void MarkOn(SurfaceGrid& floorGrid, const WallSegment& wall) {
    GridRay walk = GridRay::Start(wall.a, wall.b);
    while (const auto step = walk.Next()) {
        // The walk follows the centre line only, so the cells around each step are tested too.
        // Cells outside the grid have no index and are skipped.
        for (const Vector2Int& offset : MapCells::Neighbourhood) {
            const Vector2Int cell = step->cell + offset;
            const auto index = floorGrid.TryIndexOf(cell);
            if (index && RunsThrough(wall, cell)) MarkWall(floorGrid, *index);
        }
    }
}

/// Confirmed floor stays, so that what was scanned through a doorway still shows.
void MarkBehind(SurfaceGrid& floorGrid, const WallSegment& wall, int side) {
    const Vector2 direction = wall.Direction();
    const float length = wall.Length();
    for (int z = 0; z < floorGrid.Depth(); ++z) {
        for (int x = 0; x < floorGrid.Width(); ++x) {
            const Vector2 offset = XZ(floorGrid.CellCenter(x, z, 0.0f)) - wall.a;
            const float along = Dot(direction, offset);
            // `side` is +1 for left and −1 for right, which makes `behind` positive only on the
            // side that is to be blocked.
            const float behind = Cross(direction, offset) * static_cast<float>(side);
            if (along < 0.0f || along > length || behind <= 0.0f || behind > WallModel::ShadowDepth) continue;
            const int index = floorGrid.IndexOf(x, z);
            if (!floorGrid.IsConfirmed(index)) MarkWall(floorGrid, index);
        }
    }
}

}  // namespace

// Until `EndPlanes`, new planes collect in `reading`, so a `Rebuild` in between still sees the
// complete earlier set. Beginning again discards what was collected so far.
void WallModel::BeginPlanes() {
    reading.clear();
    isReading = true;
}

void WallModel::EndPlanes() {
    // Without a preceding `BeginPlanes`, `reading` is empty, and the swap would wipe the current
    // planes.
    if (!isReading) return;
    planes.swap(reading);
    reading.clear();
    isReading = false;
}

void WallModel::AddPlane(std::span<const Vector3> outline, const Vector3& normal) {
    if (!ScanLimits::IsPlausibleOutline(outline) || !IsFinite(normal)) return;
    if (LengthSquared(XZ(normal)) < MinNormalSquared) return;
    (isReading ? reading : planes).push_back(WallOfPlane(outline, Normalized(XZ(normal))));
}

void WallModel::SetObstacleWalls(std::span<const ObstacleVolume> volumes) {
    found.clear();
    for (const ObstacleVolume& box : volumes) {
        if (box.kind != ObstacleKind::Wall) continue;
        if (const WallSegment wall = WallOfBox(box); IsPlausible(wall)) found.push_back(wall);
    }

    // Each call ages the known walls by one. A wall is dropped when a new one could merge with it,
    // since that one takes its place, or on the seventh call in a row without such a successor.
    for (ObstacleWall& old : obstacles) ++old.missed;
    std::erase_if(obstacles, [&](const ObstacleWall& old) {
        const auto succeeds = [&](const WallSegment& wall) { return TryMerge(old.wall, wall).has_value(); };
        return old.missed > KeepRedraws || std::any_of(found.begin(), found.end(), succeeds);
    });
    for (const WallSegment& wall : found) obstacles.push_back({wall});
}

bool WallModel::Rebuild(float floorHeight, float roomYaw) {
    // Keeps the last result for the comparison at the end, and reuses the storage of the one
    // before it.
    before.swap(segments);
    segments.clear();
    for (const WallSegment& plane : planes) {
        if (plane.Length() >= MinLength && IsTallEnough(plane, floorHeight)) {
            segments.push_back(OnTheFloor(plane, floorHeight));
        }
    }
    for (const ObstacleWall& obstacle : obstacles) {
        if (obstacle.wall.Length() >= MinLength) segments.push_back(OnTheFloor(obstacle.wall, floorHeight));
    }

    Merge();
    if (!std::isnan(roomYaw)) {
        // Squaring can bring walls within the merge limits that were just outside them, hence the
        // second merge. Corners are closed last, because snapping or merging afterwards could pull
        // the joined ends apart again.
        Snap(roomYaw);
        Merge();
    }
    CloseCorners();

    // The walls are compared by position in the list, so the same walls in another order also
    // count as a change.
    changed = !std::equal(segments.begin(), segments.end(), before.begin(), before.end(), Same);
    return changed;
}

std::optional<WallSegment> WallModel::TryMerge(const WallSegment& a, const WallSegment& b) {
    const Vector2 directionA = a.Direction();
    // A wall has no preferred direction: `b` is turned round if it points against `a`, or two
    // opposite directions would cancel out in the weighted sum below.
    const Vector2 directionB = Dot(directionA, b.Direction()) < 0.0f ? -b.Direction() : b.Direction();
    const float lengths = a.Length() + b.Length();
    if (lengths <= 0.0f || Angle(directionA, directionB) > MergeDegrees) return std::nullopt;

    const Vector2 direction = Normalized(directionA * a.Length() + directionB * b.Length());
    if (std::abs(Cross(direction, a.Midpoint() - b.Midpoint())) > MergeDistance) return std::nullopt;

    const Vector2 center = (a.Midpoint() * a.Length() + b.Midpoint() * b.Length()) / lengths;
    const auto [minA, maxA] = Span(a, center, direction);
    const auto [minB, maxB] = Span(b, center, direction);
    // The difference is the gap along the common line, and negative where the walls overlap. Spans
    // of 0 to 2 and 2.4 to 4 leave 0.4 m and merge into 0 to 4.
    if (std::max(minA, minB) - std::min(maxA, maxB) > MergeGap) return std::nullopt;

    return WallSegment{.a = center + direction * std::min(minA, minB),
                       .b = center + direction * std::max(maxA, maxB),
                       .bottom = std::min(a.bottom, b.bottom),
                       .top = std::max(a.top, b.top),
                       .confidence = std::max(a.confidence, b.confidence),
                       .fromPlane = a.fromPlane || b.fromPlane};
}

void WallModel::Merge() {
    // Ends because every merge leaves one segment fewer. The search starts over each time, as a
    // merged wall is longer and may now fit one that was rejected before.
    while (MergeFirstPair()) {
    }
}

bool WallModel::MergeFirstPair() {
    for (auto first = segments.begin(); first != segments.end(); ++first) {
        for (auto second = first + 1; second != segments.end(); ++second) {
            const auto merged = TryMerge(*first, *second);
            if (!merged) continue;
            *first = *merged;
            // Erasing invalidates `second` and the iterators after it, so the search must not go
            // on from here.
            segments.erase(second);
            return true;
        }
    }
    return false;
}

// Turns a wall about its midpoint and keeps its length, so the error is shared by both ends. Walls
// at a larger angle to the axes stay slanted.
void WallModel::Snap(float roomYaw) {
    const YawAxes axes = AxesOf(roomYaw);
    for (WallSegment& wall : segments) {
        if (std::abs(RoomAxes::Difference(RoomAxes::YawOf(wall.b - wall.a), roomYaw)) > SnapDegrees) continue;
        const Vector2 direction = wall.Direction();
        const Vector2 axis = std::abs(Dot(axes.x, direction)) > std::abs(Dot(axes.z, direction)) ? axes.x : axes.z;
        // `copysign` keeps `a` and `b` at their own ends; without it, a wall that runs against the
        // axis would be reversed.
        const Vector2 half = axis * std::copysign(wall.Length() * 0.5f, Dot(axis, direction));
        const Vector2 midpoint = wall.Midpoint();
        wall.a = midpoint - half;
        wall.b = midpoint + half;
    }
}

void WallModel::CloseCorners() {
    for (auto first = segments.begin(); first != segments.end(); ++first) {
        for (auto second = first + 1; second != segments.end(); ++second) {
            if (std::abs(Dot(first->Direction(), second->Direction())) > MaxCornerCosine) continue;
            const auto corner = PolygonMath::Intersect(first->a, first->Direction(), second->a, second->Direction());
            if (!corner) continue;
            const auto extendedFirst = TryExtend(*first, *corner);
            const auto extendedSecond = TryExtend(*second, *corner);
            // Both walls must reach the corner, or neither is moved. The corner lies on both
            // lines, so an end may be lengthened or trimmed by up to 0.4 m without turning its
            // wall.
            if (!extendedFirst || !extendedSecond) continue;
            *first = *extendedFirst;
            *second = *extendedSecond;
        }
    }
}

void WallModel::MarkBlocked(SurfaceGrid& floorGrid) const {
    for (const WallSegment& wall : segments) {
        // `TryGetInside` gives the room's side, so its negative is the side behind. When the side
        // is unknown, only the cells on the wall itself are marked.
        if (const auto inside = TryGetInside(wall)) MarkBehind(floorGrid, wall, -*inside);
        MarkOn(floorGrid, wall);
    }
}

bool WallModel::Blocks(const Vector2Int& cell) const {
    return std::any_of(segments.begin(), segments.end(),
                       [&](const WallSegment& wall) { return RunsThrough(wall, cell); });
}

void WallModel::AddEdgesTo(RoomAxes& axes, float weight) const {
    // Uses the stored walls instead of `segments`: those may already be snapped to the current
    // yaw, and would then vote for it.
    for (const WallSegment& plane : planes) axes.AddEdge(plane.a, plane.b, weight);
    for (const ObstacleWall& obstacle : obstacles) axes.AddEdge(obstacle.wall.a, obstacle.wall.b, weight);
}

void WallModel::NoteCamera(const Vector2& position) {
    const auto isClose = [&](const Vector2& known) { return LengthSquared(known - position) < Square(CameraStep); };
    if (std::any_of(cameras.begin(), cameras.end(), isClose)) return;
    // Once full, the list becomes a ring in which `nextCamera` is the oldest entry, so the newest
    // position replaces that one.
    if (std::ssize(cameras) < MaxCameras) {
        cameras.reserve(MaxCameras);
        cameras.push_back(position);
    } else {
        cameras[nextCamera] = position;
        nextCamera = (nextCamera + 1) % MaxCameras;
    }
}

std::optional<int> WallModel::TryGetInside(const WallSegment& wall) const {
    const Vector2 direction = wall.Direction();
    int left = 0;
    int right = 0;
    for (const Vector2& camera : cameras) {
        const float along = Dot(direction, camera - wall.a);
        const float across = Cross(direction, camera - wall.a);
        // Positions too close to the wall's line are left out, since a small error in the wall
        // would put them on the wrong side.
        if (along < -CameraReach || along > wall.Length() + CameraReach || std::abs(across) < CameraClearance) continue;
        ++(across > 0.0f ? left : right);
    }
    const auto minority = static_cast<float>(std::min(left, right));
    // With 9 positions left and 1 right, the minority of 1 is within 20% of 10, and the result is
    // +1. With 7 and 3 there is none. A tie always fails here, so the comparison below never meets
    // one.
    if (left + right == 0 || minority > BothSidesShare * static_cast<float>(left + right)) return std::nullopt;
    return left > right ? 1 : -1;
}

void WallModel::Clear() {
    // Must be read before `segments` is emptied; clearing a model without walls is no change.
    changed = !segments.empty();
    planes.clear();
    obstacles.clear();
    segments.clear();
    reading.clear();
    cameras.clear();
    nextCamera = 0;
    isReading = false;
}

}  // namespace omvira
