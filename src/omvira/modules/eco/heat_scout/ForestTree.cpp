/*
 * Keeps a tree's state, its fire and the colour of its crown in step. Changes of state go through
 * Become, while the game decides when a tree ignites, burns on or is put out.
 */
#include "omvira/modules/eco/heat_scout/ForestTree.h"

#include "engine/authoring/Fields.h"
#include "engine/render/Material.h"
#include "omvira/modules/eco/EcoProps.h"
#include "omvira/modules/eco/heat_scout/FireWeather.h"

namespace omvira {
namespace {

constexpr Color PlainGreen{0.3f, 0.5f, 0.2f};
constexpr Color Ablaze{0.55f, 0.32f, 0.12f};
constexpr Color Scorched{0.35f, 0.32f, 0.2f};
constexpr Color Charred{0.08f, 0.07f, 0.06f};
constexpr float ScorchedShare = 0.4f;

}  // namespace

void ForestTree::ListFields(Fields& fields) {
    fields("crown", crown);
    fields("fire", fire);
}

void ForestTree::ResetTree() {
    burningFor = 0.0f;
    isSpotted = false;
    Become(TreeState::Healthy, Green());
}

void ForestTree::FindNeighbours(std::span<const Ref<ForestTree>> forest) {
    neighbours.clear();
    for (ForestTree* other : forest) {
        // Measured once for the list, so a tree that moves later keeps its old neighbours.
        const bool isNear = Distance(other->Object().Position(), Object().Position()) < FireWeather::SpreadDistance;
        if (other != this && isNear) neighbours.emplace_back(other);
    }
}

void ForestTree::Ignite() {
    if (state != TreeState::Healthy) return;
    // A tree that catches fire again gets the full burning time once more.
    burningFor = 0.0f;
    Become(TreeState::Burning, Ablaze);
}

void ForestTree::PutOut() {
    if (state != TreeState::Burning) return;
    // The next fire has to be spotted anew.
    isSpotted = false;
    // The tree counts as healthy and can catch fire again; only the browner crown tells of the
    // fire.
    Become(TreeState::Healthy, Lerp(Green(), Scorched, ScorchedShare));
}

// Does not check the state, so the caller must pass only burning trees.
void ForestTree::Burn(float deltaTime) {
    burningFor += deltaTime;
    if (burningFor >= FireWeather::BurnOutAfter) Become(TreeState::Burnt, Charred);
}

void ForestTree::Become(TreeState newState, const Color& crownColor) {
    state = newState;
    EcoProps::Show(fire, state == TreeState::Burning);
    EcoProps::Tint(crown, crownColor);
}

Color ForestTree::Green() const {
    return crown && crown->material ? crown->material->Get<Color>(Property::BaseColor) : PlainGreen;
}

}  // namespace omvira
