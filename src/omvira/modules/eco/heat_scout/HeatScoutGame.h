#pragma once

#include "engine/math/Random.h"
#include "omvira/modules/eco/EcoGameBase.h"
#include "omvira/modules/eco/heat_scout/ForestTree.h"
#include "omvira/modules/eco/heat_scout/TowerSite.h"

namespace omvira {

/// Half of a forest must outlast a heatwave. Watchtowers send crews to the fires that they see; a tap on a burning
/// tree calls the water plane.
class HeatScoutGame final : public EcoGameBase {
public:
    static constexpr int Towers = 3;

    /// Of the trees, those that are not burnt; 1 without trees.
    [[nodiscard]] float AliveShare() const;

private:
    static constexpr std::uint64_t Seed = 7;

    struct Panels {
        UIElementPtr heat, mercury, forestBar;
        LabelPtr celsius, forestLabel, towersLabel, dropLabel;
    };

    void BuildInterface(const UIElementPtr& newLayer) override;
    void ResetRound() override;
    void Tick(float deltaTime) override;
    void Refresh() override;
    [[nodiscard]] Component* Pick(const Collider& collider) const override;
    void Tapped(Component& target, const Vector3& point) override;

    void TendFire(ForestTree& tree, float deltaTime, bool isSpreadTick);
    void DropWater(ForestTree& tree);
    [[nodiscard]] bool SeenFromTower(const ForestTree& tree) const;
    [[nodiscard]] int TowersBuilt() const;
    [[nodiscard]] int CountTrees(TreeState treeState) const;

    void BuildThermometer(const UIElementPtr& parent);
    void BuildForestCard(const UIElementPtr& parent);
    void RefreshForestCard(int fires);

    std::vector<Ref<ForestTree>> trees;
    std::vector<Ref<TowerSite>> sites;
    Random random{Seed};
    float dropReady = 0.0f;  ///< seconds until the plane is back
    float spreadClock = 0.0f;
    std::optional<Panels> panels;
};

}  // namespace omvira
