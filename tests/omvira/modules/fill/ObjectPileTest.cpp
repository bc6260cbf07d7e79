/*
 * Checks how ObjectPile lays objects on a grid of cells, layer upon layer, for a given level, seed
 * and set of blocked points. PileOf runs the layout on a 4 m square.
 */
#include <gmock/gmock.h>

#include "omvira/modules/fill/FillArea.h"
#include "omvira/modules/fill/ObjectPile.h"

namespace omvira {
namespace {

constexpr float Spacing = 0.15f;
constexpr float LayerHeight = 0.25f;

std::vector<PiledObject> PileOf(float level, int seed = 7, const ObjectPile::BlockedTest& blocked = {}) {
    // The three entries put in beforehand must be gone after Layout, or the counts would be wrong.
    std::vector<PiledObject> pile(3);
    ObjectPile::Layout(FillArea::Rectangle({4.0f, 4.0f}), Spacing, LayerHeight, level, blocked, seed, pile);
    return pile;
}

TEST(ObjectPile, FillsLayerByLayerUpToItsLimit) {
    // 27 by 27 cells; half of them are 364.5, which rounds to even.
    const std::vector<std::pair<float, std::size_t>> countsByLevel{
        {-1.0f, 0}, {0.0f, 0}, {0.125f, 364}, {0.25f, 729}, {0.375f, 729 + 364}, {1.0f, 1500}, {1e30f, 1500}};
    // A level of 1 m would take 4 · 729 = 2916 objects, so the limit of 1500 applies. The huge
    // level must not overflow the count.
    for (const auto& [level, count] : countsByLevel) EXPECT_EQ(PileOf(level).size(), count) << level;

    const auto pile = PileOf(0.375f);
    // Objects sit at mid-layer: 0.25 / 2, then one layer higher.
    EXPECT_FLOAT_EQ(pile[728].position.y, 0.125f);
    EXPECT_FLOAT_EQ(pile[729].position.y, 0.375f);
}

TEST(ObjectPile, AVastAreaGetsACoarserGrid) {
    EXPECT_LT(ObjectPile::Cells(FillArea::Rectangle({1000.0f, 1000.0f}), Spacing, {}, 7).size(), 100000u);
}

TEST(ObjectPile, RisesWithoutMovingWhatLiesThereAndDiffersBySeed) {
    const auto low = PileOf(0.3f);
    const auto high = PileOf(0.45f);
    EXPECT_TRUE(std::equal(low.begin(), low.end(), high.begin()));
    EXPECT_FALSE(low == PileOf(0.3f, 8));
}

TEST(ObjectPile, SpreadsAThinLayerOverAllTheFreeCells) {
    const auto pile = PileOf(0.05f, 7, [](const Vector2& point) { return point.x < 0.0f; });
    Vector2 mean;
    for (const PiledObject& object : pile) {
        // Objects may stray from their cell's middle by a fifth of the spacing.
        EXPECT_GT(object.position.x, -0.2f * Spacing);
        mean += XZ(object.position) / static_cast<float>(pile.size());
    }
    EXPECT_LT(Distance(mean, Vector2(1.0f, 0.0f)), 0.3f);
    EXPECT_TRUE(PileOf(1.0f, 7, [](const Vector2&) { return true; }).empty());
}

}  // namespace
}  // namespace omvira
