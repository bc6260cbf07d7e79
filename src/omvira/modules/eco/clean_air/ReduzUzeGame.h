#pragma once

#include <map>

#include "omvira/modules/eco/EcoGameBase.h"
#include "omvira/modules/eco/clean_air/CityPlan.h"

namespace omvira {

class BuildSlot;
class TrafficCar;

/// The clean-air game: spend a town's budget on trees, bike lanes and bus stops until its air is fair. It has no clock.
class ReduzUzeGame final : public EcoGameBase {
public:
    /// µg/m³
    [[nodiscard]] float Pm() const { return pm; }
    /// Thousands of euros.
    [[nodiscard]] int Budget() const { return budget; }
    [[nodiscard]] CityBuild Tool() const { return tool; }

private:
    struct Panels {
        UIElementPtr smog;
        LabelPtr pmValue;
        LabelPtr band;
        std::vector<UIElementPtr> segments;
        LabelPtr hint;
        LabelPtr budgetValue;
    };

    void BuildInterface(const UIElementPtr& newLayer) override;
    void AddControls() override;
    void ResetRound() override;
    void Tick(float) override {}
    void Refresh() override;
    [[nodiscard]] Component* Pick(const Collider& collider) const override;
    void Tapped(Component& target, const Vector3& point) override;

    void BuildPmCard(const UIElementPtr& newLayer);
    void RefreshPanels(float haze);
    void RemoveCars(int count);
    [[nodiscard]] bool CanStillBuild() const;

    std::vector<Ref<BuildSlot>> slots;
    std::vector<Ref<TrafficCar>> cars;
    std::optional<Panels> panels;
    std::map<CityBuild, ButtonPtr> tools;
    CityBuild tool = CityBuild::Tree;
    float pm = CityPlan::StartPm;
    int budget = CityPlan::StartBudget;
};

}  // namespace omvira
