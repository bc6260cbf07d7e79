/*
 * Holds the state of a dive: the air, the count and weight of the bagged pieces, the props of the
 * round and the elements that display them. Tick and Tapped change this state, and Refresh only
 * reads it.
 */
#pragma once

#include "omvira/modules/eco/EcoGameBase.h"
#include "omvira/modules/eco/clear_sea/Dive.h"

namespace omvira {

class AirVent;
class Debris;
class SeaFish;

/// The clear-sea game: bag drifting plastic before the air runs out. The water clears, and the fish come back.
class ClearSeaGame final : public EcoGameBase {
public:
    static constexpr int BubbleSlots = 10;
    /// Pieces in a full bag, unless the scene has fewer.
    static constexpr int Needed = 12;

    [[nodiscard]] float Oxygen() const { return oxygen; }
    [[nodiscard]] int Collected() const { return collected; }
    [[nodiscard]] float Grams() const { return grams; }

private:
    struct Panels {
        UIElementPtr murk;
        // One for each of the BubbleSlots, in the order in which they are filled.
        std::vector<UIElementPtr> bubbles;
        LabelPtr breathLabel;
        LabelPtr depthLabel;
        LabelPtr countLabel;
        LabelPtr gramsLabel;
    };

    void BuildInterface(const UIElementPtr& newLayer) override;
    void ResetRound() override;
    void Tick(float deltaTime) override;
    void Refresh() override;
    [[nodiscard]] Component* Pick(const Collider& collider) const override;
    void Tapped(Component& target, const Vector3& point) override;

    void BuildAirGauge(const UIElementPtr& newLayer);
    void RefreshAirGauge();
    void RefreshBag();
    void SwaySunlight();
    void Bag(Debris& piece);
    void ShowFish();
    [[nodiscard]] int BagSize() const;
    [[nodiscard]] float CollectedShare() const;

    std::vector<Ref<Debris>> debris;
    std::vector<Ref<SeaFish>> fish;
    std::vector<Ref<AirVent>> vents;
    // The sun's rotation before any sway; empty until a round starts with a sun in the scene.
    std::optional<Quaternion> sunStart;
    // Empty until BuildInterface has run.
    std::optional<Panels> panels;
    // Kept between 0 and Dive::FullTank.
    float oxygen = Dive::FullTank;
    int collected = 0;
    float grams = 0.0f;
    // Worked out anew in each Tick, and read by the air gauge for its label.
    bool isAtVent = false;
};

}  // namespace omvira
