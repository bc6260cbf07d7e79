/*
 * Groups plane footprints that lie at nearly one height and overlap, using a union-find over their
 * indices. Compute runs three steps in a fixed order: Join links the planes, Collect turns the
 * roots into numbered groups, and AssignBits ranks those by area. The buffers are refilled on each
 * run.
 */
#include "omvira/placement/PlaneGrouping.h"

#include <numeric>

namespace omvira {
namespace {

constexpr int NoGroup = -1;

}  // namespace

PlaneFootprint PlaneFootprint::FromBoundary(const Matrix4x4& localToWorld, std::span<const Vector2> boundary,
                                            float area) {
    const auto inWorld = [&](const Vector2& point) { return XZ(MultiplyPoint(localToWorld, AtHeight(point, 0.0f))); };
    // An empty boundary shrinks to the plane's own origin, so the bounds are a single point.
    Vector2 min = inWorld(boundary.empty() ? Vector2() : boundary.front());
    Vector2 max = min;
    for (const Vector2& point : boundary) {
        min = glm::min(min, inWorld(point));
        max = glm::max(max, inWorld(point));
    }
    return {localToWorld[3].y, Rect::FromMinMax(min, max), area};
}

bool PlaneGrouping::IsSameSurface(const PlaneFootprint& a, const PlaneFootprint& b) {
    // Growing one of the two is enough: gaps below 0.1 m are bridged in x and z.
    const Rect grown = Rect::FromMinMax(a.bounds.Min() - BoundsMargin, a.bounds.Max() + BoundsMargin);
    return std::abs(a.height - b.height) <= HeightTolerance && grown.Overlaps(b.bounds);
}

void PlaneGrouping::Compute(std::span<const PlaneFootprint> planes) {
    Join(planes);
    Collect(planes);
    AssignBits();
}

void PlaneGrouping::Join(std::span<const PlaneFootprint> planes) {
    const int count = static_cast<int>(planes.size());
    parents.resize(planes.size());
    std::iota(parents.begin(), parents.end(), 0);
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // Links chain: overlapping planes at 0.70, 0.74 and 0.78 m end in one group, though
            // the outer two differ by more than the tolerance.
            if (IsSameSurface(planes[i], planes[j])) parents[FindRoot(j)] = FindRoot(i);
        }
    }
}

void PlaneGrouping::Collect(std::span<const PlaneFootprint> planes) {
    rootGroups.assign(planes.size(), NoGroup);
    planeGroups.clear();
    groups.clear();
    for (int i = 0; i < static_cast<int>(planes.size()); ++i) {
        const PlaneFootprint& plane = planes[i];
        // A reference, so that the number given below is stored for the later planes of this root.
        int& index = rootGroups[FindRoot(i)];
        if (index == NoGroup) {
            index = GroupCount();
            groups.push_back({plane.height, plane.area});
        }

        Group& group = groups[index];
        // On equal areas the earlier plane keeps setting the height.
        if (plane.area > group.largestArea) {
            group.height = plane.height;
            group.largestArea = plane.area;
        }
        group.area += plane.area;
        planeGroups.push_back(index);
    }
}

void PlaneGrouping::AssignBits() {
    for (int position = 0; position < StencilBitCount; ++position) {
        Group* largest = nullptr;
        for (Group& group : groups) {
            // Collect made the groups anew, so a zero bit means not yet ranked. Ranking goes by
            // total area, not by the largest plane.
            if (group.bit == 0 && (!largest || group.area > largest->area)) largest = &group;
        }
        if (!largest) return;
        largest->bit = 1 << position;
    }
}

int PlaneGrouping::FindRoot(int plane) {
    while (parents[plane] != plane) {
        // Halves the path on the way up, which keeps later lookups short.
        parents[plane] = parents[parents[plane]];
        plane = parents[plane];
    }
    return plane;
}

}  // namespace omvira
