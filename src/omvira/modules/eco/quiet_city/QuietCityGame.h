#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "omvira/modules/eco/EcoGameBase.h"

namespace omvira {

class NoiseSource;
class QuietHome;

/// The quiet-city game: follow the sound meter to the noises of a street, and deal with them all before midnight.
class QuietCityGame final : public EcoGameBase {
public:
    static constexpr float RoundSeconds = 150.0f;
    static constexpr float RevealDistance = 1.5f;  ///< metres, measured flat
    static constexpr float SleepLevel = 48.0f;     ///< dB; a home sleeps below it

    /// dB where the player stands, with the flicker of a real meter.
    [[nodiscard]] float Reading() const { return reading; }

private:
    struct Panels {
        Subscription gaugePaint;
        LabelPtr readingLabel;
        LabelPtr clockLabel;
        LabelPtr foundLabel;
    };

    void BuildInterface(const UIElementPtr& newLayer) override;
    void ResetRound() override;
    void Tick(float deltaTime) override;
    void Refresh() override;
    [[nodiscard]] Component* Pick(const Collider& collider) const override;
    void Tapped(Component& target, const Vector3& point) override;

    void BuildGaugeCard(const UIElementPtr& newLayer);
    void DrawGauge(Painter& painter) const;
    void Measure(float deltaTime);
    void RevealNearSources();
    [[nodiscard]] float LevelAt(const Vector3& world) const;
    [[nodiscard]] int FixedCount() const;
    [[nodiscard]] std::string Clock() const;

    std::vector<Ref<NoiseSource>> sources;
    std::vector<Ref<QuietHome>> homes;
    std::optional<Panels> panels;
    float reading = 70.0f;
    float needle = 70.0f;  ///< dB; glides after the reading
};

}  // namespace omvira
