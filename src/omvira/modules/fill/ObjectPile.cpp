/*
 * Turns a level into objects on a grid over the floor. Layout takes the free grid points from
 * Cells in shuffled order, works out how many objects the level calls for and deals them out in
 * that order, starting again one layer higher when the points run out. The seed fixes both the
 * shuffle and the scatter, so with all else equal a higher level repeats the lower pile and
 * appends to it.
 */
#include "omvira/modules/fill/ObjectPile.h"

#include "engine/math/Random.h"
#include "omvira/modules/fill/FillArea.h"

namespace omvira::ObjectPile {
namespace {

constexpr int ShuffleSalt = 0x5bd1e995;  ///< keeps the order of the cells apart from the scatter
constexpr float Scatter = 0.2f;          ///< of the spacing, to either side

/// Far more cells than objects. A scanned floor has no bounded size in the space of a module that is scaled down.
constexpr float MostCellsASide = 300.0f;

void Shuffle(std::vector<Vector2>& points, int seed) {
    Random random(seed ^ ShuffleSalt);
    for (int count = static_cast<int>(points.size()); count >= 2; --count) {
        std::swap(points[count - 1], points[random.Below(count)]);
    }
}

// Whole layers plus a share of the next one: 2.5 layers over 40 cells make 80 + 20 = 100. Without
// cells the count is 0, which also keeps Layout from dividing by zero.
std::size_t CountUpTo(float layers, std::size_t cellCount) {
    const int full = FloorToInt(layers);
    const int partial = RoundToInt((layers - std::floor(layers)) * static_cast<float>(cellCount));
    return std::min(static_cast<std::size_t>(full) * cellCount + static_cast<std::size_t>(partial), MaxCount);
}

}  // namespace

std::vector<Vector2> Cells(const FillArea& area, float spacing, const BlockedTest& blocked, int seed) {
    if (!(spacing > 0.0f)) return {};

    const Rect& bounds = area.Bounds();
    spacing = std::max(spacing, std::max(bounds.width, bounds.height) / MostCellsASide);
    // Counts the cells whose middle lies inside the bounds: 1 m at a spacing of 0.3 gives 3, with
    // middles at 0.15, 0.45 and 0.75.
    const int columns = CeilToInt(bounds.width / spacing - 0.5f);
    const int rows = CeilToInt(bounds.height / spacing - 0.5f);
    std::vector<Vector2> cells;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vector2 point = bounds.Min() + (Vector2(column, row) + 0.5f) * spacing;
            if (area.Contains(point) && !(blocked && blocked(point))) cells.push_back(point);
        }
    }
    Shuffle(cells, seed);
    return cells;
}

void Layout(const FillArea& area, float spacing, float layerHeight, float level, const BlockedTest& blocked, int seed,
            std::vector<PiledObject>& output) {
    output.clear();
    if (!(layerHeight > 0.0f && level > 0.0f)) return;

    const std::vector<Vector2> cells = Cells(area, spacing, blocked, seed);
    const std::size_t count = CountUpTo(level / layerHeight, cells.size());
    Random random(seed);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t layer = i / cells.size();
        // Each object takes three random values in a fixed order, so its place and yaw do not
        // depend on how many follow.
        const Vector2 offset{random.Range(-Scatter, Scatter), random.Range(-Scatter, Scatter)};
        const float height = (static_cast<float>(layer) + 0.5f) * layerHeight;
        output.push_back({AtHeight(cells[i % cells.size()] + offset * spacing, height), random.Range(0.0f, 360.0f)});
    }
}

}  // namespace omvira::ObjectPile
