#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "omvira/Prelude.h"

namespace omvira {

enum class TreeState { Healthy, Burning, Burnt };

/// A tree of the heat scout's forest. Its crown shows what it has been through.
class ForestTree final : public Component {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] TreeState State() const { return state; }
    /// Seconds since its latest fire began.
    [[nodiscard]] float BurningFor() const { return burningFor; }
    /// A tower has seen its fire.
    [[nodiscard]] bool Spotted() const { return isSpotted; }
    /// Those that its fire can spread to.
    [[nodiscard]] const std::vector<Ref<ForestTree>>& Neighbours() const { return neighbours; }

    void ResetTree();
    void FindNeighbours(std::span<const Ref<ForestTree>> forest);

    /// Only a healthy tree catches fire, and only a burning one is put out.
    void Ignite();
    void PutOut();

    void Spot() { isSpotted = true; }
    void Burn(float deltaTime);

private:
    void Become(TreeState newState, const Color& crownColor);
    [[nodiscard]] Color Green() const;

    Ref<Renderer> crown;
    Ref<SceneObject> fire;

    std::vector<Ref<ForestTree>> neighbours;
    TreeState state = TreeState::Healthy;
    float burningFor = 0.0f;
    bool isSpotted = false;
};

}  // namespace omvira
