/*
 * Brings floor loops into the module's space, from a plain size or from loops in world space.
 * Construction derives the outer outline and the bounds once, and they stay fixed afterwards.
 */
#include "omvira/modules/fill/FillArea.h"

#include "engine/scene/SceneObject.h"

namespace omvira {
namespace {

std::vector<Loop> Outermost(LoopsView loops) {
    std::vector<Loop> outermost;
    for (const Loop& loop : loops) {
        const auto enclosesIt = [&](const Loop& other) {
            // Compared by address, so a loop skips only itself and not a twin with equal points.
            return &other != &loop && PolygonMath::Encloses(other, loop);
        };
        if (std::none_of(loops.begin(), loops.end(), enclosesIt)) outermost.push_back(loop);
    }
    return outermost;
}

}  // namespace

// `outline` and `bounds` read the member `loops`, since `areaLoops` is already moved from. This
// needs `loops` declared first in the class.
FillArea::FillArea(std::vector<Loop> areaLoops, bool scanned)
    : loops(std::move(areaLoops)),
      outline(Outermost(loops)),
      bounds(PolygonMath::BoundsOf(loops)),
      isScanned(scanned) {}

FillArea FillArea::Rectangle(const Vector2& size) {
    const Vector2 half = glm::max(size, MinSide) / 2.0f;
    return {{Loop{-half, {half.x, -half.y}, half, {-half.x, half.y}}}, false};
}

FillArea FillArea::FromWorld(std::vector<Loop> worldLoops, const SceneObject& root) {
    const Matrix4x4 worldToLocal = root.WorldToLocal();
    for (Loop& loop : worldLoops) {
        for (Vector2& point : loop) point = XZ(MultiplyPoint(worldToLocal, AtHeight(point, root.Position().y)));
    }
    return {std::move(worldLoops), true};
}

}  // namespace omvira
