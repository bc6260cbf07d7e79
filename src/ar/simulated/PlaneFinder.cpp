/*
 * Gathers ray hits on a room's faces into growing patches and reports them as planes. `See` adds a
 * hit to the patches of its face that can reach it, or else tries to start one. `Settle` gives ids
 * to those seen long and often enough, and merges later ones into the first of their face. The
 * times passed in must share one clock, and `patches` must keep its order, as the merging takes
 * the first match for the oldest.
 */
#include "ar/simulated/PlaneFinder.h"

#include "ar/ConvexPolygon.h"

namespace ar {
namespace {

constexpr float MaxDistance = 4.5f;       ///< metres
constexpr float MinLevelArea = 0.15f;     ///< m²
constexpr float MinUprightArea = 0.8f;    ///< m²
constexpr float FirstReach = 0.35f;       ///< metres around its seed within which a new plane takes points
constexpr float ReachPerSecond = 0.9f;    ///< metres
constexpr float Spill = 0.07f;            ///< metres that a plane assumes around each point
constexpr float FirstOffset = 0.003f;     ///< metres off the surface, at most, for its first plane
constexpr float MinLaterOffset = 0.006f;  ///< metres
constexpr float MaxLaterOffset = 0.012f;  ///< metres
constexpr int MaxPlanesOnAFace = 3;
constexpr int SightingsToBeSure = 5;
constexpr double SecondsToBeSure = 0.6;
constexpr double SecondsToSubsume = 8.0;
constexpr double SecondsSubsumed = 0.5;  ///< for which a plane is still reported once it was taken over

bool IsLevel(const Vector3& normal) {
    return normal.y > 0.5f;
}

bool CanBeFound(const Face& face, PlaneDetection detection) {
    const float area = 4.0f * face.halfSize.x * face.halfSize.y;
    if (IsLevel(face.normal)) return detection != PlaneDetection::None && area >= MinLevelArea;
    // Faces that look down, such as a ceiling, are never found.
    return detection == PlaneDetection::HorizontalAndVertical && !IsLevel(-face.normal) && area >= MinUprightArea;
}

std::array<Vector2, 4> SpillAround(const Vector2& point) {
    return {point + Vector2(Spill, 0.0f), point + Vector2(0.0f, Spill), point - Vector2(Spill, 0.0f),
            point - Vector2(0.0f, Spill)};
}

Vector2 Centroid(const std::vector<Vector2>& points) {
    Vector2 sum;
    for (const Vector2& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

}  // namespace

void PlaneFinder::Patch::Cover(std::span<const Vector2> points) {
    const auto isCovered = [&](const Vector2& point) { return ConvexPolygon::Contains(hull, point); };
    // A hull that already holds the points keeps its revision. Otherwise they are copied in, so
    // they must not come from this same hull, which the insertion may move.
    if (std::all_of(points.begin(), points.end(), isCovered)) return;
    hull.insert(hull.end(), points.begin(), points.end());
    hull = ConvexPolygon::Around(std::move(hull));
    ++revision;
}

void PlaneFinder::See(const Face& face, const FaceHit& hit, PlaneDetection detection, double now) {
    if (hit.distance > MaxDistance || !CanBeFound(face, detection)) return;

    const Vector2 point = face.ToLocal(hit.point);
    bool isTaken = false;
    for (Patch& patch : patches) {
        // One second after its start a patch reaches 1.25 m. A camera that sweeps faster hits
        // outside it and can start another plane on the same face.
        const float reach = FirstReach + ReachPerSecond * static_cast<float>(now - patch.bornAt);
        if (patch.face != hit.face || !patch.IsGrowing() || Distance(patch.seed, point) > reach) continue;
        patch.Cover(SpillAround(point));
        ++patch.sightings;
        isTaken = true;
    }
    if (!isTaken) TrySeed(face, hit.face, point, now);
}

void PlaneFinder::Settle(double now, TrackableIds& ids) {
    std::erase_if(patches,
                  [&](auto& patch) { return !patch.IsGrowing() && now - patch.subsumedAt >= SecondsSubsumed; });
    for (Patch& patch : patches) {
        const double age = now - patch.bornAt;
        if (!patch.IsSure() && age >= SecondsToBeSure && patch.sightings >= SightingsToBeSure) patch.id = ids.Next();
        if (patch.IsSure() && patch.IsGrowing() && age >= SecondsToSubsume) TrySubsume(patch, now);
    }
}

void PlaneFinder::ReviseAll() {
    for (Patch& patch : patches) ++patch.revision;
}

std::vector<PlaneData> PlaneFinder::Report(const Pose& roomToSession, TrackingState state) const {
    std::vector<PlaneData> planes;
    for (const Patch& patch : patches) {
        if (!patch.IsSure()) continue;
        const Vector2 center = Centroid(patch.hull);
        // The origin moves to the mean of the hull's corners, and the loop below shifts the
        // boundary back by as much, so the corners stay where they were.
        const Pose pose = roomToSession * patch.pose * Pose{AtHeight(center, 0.0f)};
        const auto alignment = IsLevel(pose.Up()) ? PlaneAlignment::HorizontalUp : PlaneAlignment::Vertical;
        planes.push_back({patch.id, patch.revision, pose, alignment, state, patch.hull, patch.subsumedBy});
        for (Vector2& corner : planes.back().boundary) corner -= center;
    }
    return planes;
}

void PlaneFinder::TrySeed(const Face& face, int faceIndex, const Vector2& point, double now) {
    // Patches that were taken over still count until `Settle` removes them.
    const auto rivals = std::count_if(patches.begin(), patches.end(), [&](auto& old) { return old.face == faceIndex; });
    if (rivals >= MaxPlanesOnAFace) return;

    // With no rival the plane lies within 3 mm of the surface, with one it lies 6 to 12 mm above,
    // and with two as far below.
    const float side = rivals % 2 == 0 ? -1.0f : 1.0f;
    const float offset =
        rivals == 0 ? random.Range(-FirstOffset, FirstOffset) : side * random.Range(MinLaterOffset, MaxLaterOffset);
    patches.push_back({faceIndex, face.pose * Pose{Axis::Up * offset}, point, {}, now});
    patches.back().Cover(SpillAround(point));
}

void PlaneFinder::TrySubsume(Patch& younger, double now) {
    // This always finds one, as `younger` is in the list itself. The first patch of a face is
    // never taken over, so `subsumedBy` cannot form chains.
    Patch& oldest = *std::find_if(patches.begin(), patches.end(), [&](auto& old) { return old.face == younger.face; });
    if (&oldest == &younger || !oldest.IsSure() || !ConvexPolygon::Contains(oldest.hull, Centroid(younger.hull))) {
        return;
    }

    oldest.Cover(younger.hull);
    // The younger hull stays as it is, since the plane is still reported for half a second, now
    // with the id of the one that took it over.
    younger.subsumedBy = oldest.id;
    younger.subsumedAt = now;
    ++younger.revision;
}

}  // namespace ar
