#pragma once

#include "engine/math/Random.h"
#include "omvira/modules/eco/EcoGameBase.h"
#include "omvira/modules/eco/heat_scout/ForestTree.h"

namespace omvira {

class TowerSite;

/// The heat-scout game: bring half of a forest through a heatwave. Watchtowers send crews to the fires that they see,
/// and a tap on a burning tree calls the water plane.
class HeatScoutGame final : public EcoGameBase {
public:
    static constexpr int Towers = 3;

    /// Of the trees, those that are not burnt; 1 without trees.
    [[nodiscard]] float AliveShare() const;

private:
    static constexpr std::uint64_t Seed = 7;

    struct Panels {
        UIElementPtr heat;
        UIElementPtr mercury;
        UIElementPtr forestBar;
        LabelPtr celsius;
        LabelPtr forestLabel;
        LabelPtr towersLabel;
        LabelPtr dropLabel;
    };

    void BuildInterface(const UIElementPtr& newLayer) override;
    void ResetRound() override;
    void Tick(float deltaTime) override;
    void Refresh() override;
    [[nodiscard]] Component* Pick(const Collider& collider) const override;
    void Tapped(Component& target, const Vector3& point) override;

    void BuildThermometer(const UIElementPtr& newLayer);
    void BuildForestCard(const UIElementPtr& newLayer);
    void RefreshForestCard(int fires);

    void TendFire(ForestTree& tree, float deltaTime, bool isSpreadTick);
    void DropWater(ForestTree& tree);
    [[nodiscard]] bool SeenFromTower(const ForestTree& tree) const;
    [[nodiscard]] int TowersBuilt() const;
    [[nodiscard]] int CountTrees(TreeState treeState) const;

    std::vector<Ref<ForestTree>> trees;
    std::vector<Ref<TowerSite>> sites;
    std::optional<Panels> panels;
    Random random{Seed};
    float dropReady = 0.0f;    ///< seconds until the plane is back
    float spreadClock = 0.0f;  ///< seconds since fires last had the chance to spread
};

}  // namespace omvira
