#pragma once

#include "omvira/modules/eco/EcoGameBase.h"
#include "omvira/modules/eco/water_watch/FarmSeason.h"

namespace engine {
class ParticleSystem;
}

namespace omvira {

class FarmField;

/// The water-watch game: bring a farm's crops through a dry season on one tank of rain water.
class WaterWatchGame final : public EcoGameBase {
public:
    void ListFields(Fields& authored) override;

    /// In litres; what is wasted counts as used too.
    [[nodiscard]] float Tank() const { return tank; }
    [[nodiscard]] float Used() const { return used; }
    [[nodiscard]] float Wasted() const { return wasted; }
    /// From 0: the number of days that are over.
    [[nodiscard]] int Day() const { return day; }

private:
    struct Panels {
        UIElementPtr tankFill;
        LabelPtr tankLabel;
        LabelPtr dayLabel;
        LabelPtr weatherLabel;
        LabelPtr usedLabel;
    };

    void BuildInterface(const UIElementPtr& newLayer) override;
    void AddControls() override;
    void ResetRound() override;
    void Tick(float deltaTime) override;
    void Refresh() override;
    [[nodiscard]] Component* Pick(const Collider& collider) const override;
    void Tapped(Component& target, const Vector3& point) override;

    void BuildTank(const UIElementPtr& newLayer);
    void BuildDayBanner(const UIElementPtr& newLayer);
    void RefreshPanels();

    void LightDay(Weather weather);
    void EndDay(Weather weather);
    void BeginDay();
    void Harvest();
    void SetRain(bool on);
    [[nodiscard]] float AverageHealth() const;

    Ref<ParticleSystem> rain;

    std::vector<Ref<FarmField>> fields;
    std::optional<Panels> panels;
    ButtonPtr dripButton;
    ButtonPtr floodButton;
    bool flood = false;
    int day = 0;
    float dayClock = 0.0f;  ///< seconds into the day
    float tank = FarmSeason::TankSize;
    float used = 0.0f;
    float wasted = 0.0f;
};

}  // namespace omvira
