#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/math/Rect.h"
#include "omvira/geometry/Loop.h"
#include "omvira/geometry/PolygonMath.h"

namespace omvira {

/// The floor that is filled: outer loops and holes of (x, z) points in the module's space.
class FillArea {
public:
    static constexpr float MinSide = 0.1f;  ///< metres

    /// Around the origin.
    static FillArea Rectangle(const Vector2& size);
    static FillArea FromWorld(std::vector<Loop> worldLoops, const SceneObject& root);

    [[nodiscard]] LoopsView Loops() const { return loops; }
    /// The loops that no other loop encloses: the floor with its holes filled. Water and smoke stand there, under and
    /// over whatever stood in the holes, since a hole is mostly floor that furniture hid from the scan.
    [[nodiscard]] LoopsView Outline() const { return outline; }
    [[nodiscard]] const Rect& Bounds() const { return bounds; }
    [[nodiscard]] bool IsScanned() const { return isScanned; }

    /// In m².
    [[nodiscard]] float Area() const { return PolygonMath::Area(Loops()); }
    [[nodiscard]] bool Contains(const Vector2& point) const { return PolygonMath::Contains(Loops(), point); }

private:
    FillArea(std::vector<Loop> areaLoops, bool scanned);

    std::vector<Loop> loops;
    std::vector<Loop> outline;
    Rect bounds;
    bool isScanned;
};

}  // namespace omvira
