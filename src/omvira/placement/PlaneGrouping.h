#pragma once

#include <span>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"
#include "omvira/Prelude.h"

namespace omvira {

/// A horizontal plane as the grouping sees it, in the world.
struct PlaneFootprint {
    float height = 0.0f;
    Rect bounds;        ///< in x and z
    float area = 0.0f;  ///< m²

    static PlaneFootprint FromBoundary(const Matrix4x4& localToWorld, std::span<const Vector2> boundary, float area);
};

/// Merges the overlapping planes that the AR layer reports for one real surface.
class PlaneGrouping {
public:
    static constexpr float HeightTolerance = 0.05f;  ///< metres
    static constexpr float BoundsMargin = 0.1f;      ///< metres
    static constexpr int StencilBitCount = 8;

    static bool IsSameSurface(const PlaneFootprint& a, const PlaneFootprint& b);

    void Compute(std::span<const PlaneFootprint> planes);

    /// Groups are numbered in the order of their first plane.
    [[nodiscard]] int GroupCount() const { return static_cast<int>(groups.size()); }
    [[nodiscard]] int GroupOf(int planeIndex) const { return planeGroups[planeIndex]; }

    /// That of the group's largest plane.
    [[nodiscard]] float HeightOf(int group) const { return groups[group].height; }

    /// One of 1, 2, 4 … 128 for the eight largest groups, and 0 for the others.
    [[nodiscard]] int StencilBitOf(int group) const { return groups[group].bit; }

private:
    struct Group {
        float height = 0.0f;
        float largestArea = 0.0f;
        float area = 0.0f;
        int bit = 0;
    };

    void Join(std::span<const PlaneFootprint> planes);
    void Collect(std::span<const PlaneFootprint> planes);
    void AssignBits();
    int FindRoot(int plane);

    std::vector<int> parents;
    std::vector<int> planeGroups;
    std::vector<int> rootGroups;
    std::vector<Group> groups;
};

}  // namespace omvira
