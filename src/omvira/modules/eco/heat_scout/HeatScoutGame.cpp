/*
 * Simulates a heatwave in which rising heat sets trees alight, fires spread to neighbours, and the
 * player answers with watchtowers and water. Tick advances the clocks, visits the trees and then
 * judges the round; TendFire takes a burning tree through spotting, rescue, burning and spreading.
 * Pick lets through only sites that may be built on and trees on fire, and Tapped relies on that
 * choice. Refresh reads the outcome back into fog, light and panels.
 */
#include "omvira/modules/eco/heat_scout/HeatScoutGame.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "omvira/modules/eco/EcoProps.h"
#include "omvira/modules/eco/EcoUi.h"
#include "omvira/modules/eco/heat_scout/FireWeather.h"
#include "omvira/modules/eco/heat_scout/TowerSite.h"

namespace omvira {

using namespace EcoUi;

namespace {

constexpr Color Cream = Rgb(250, 241, 222);
constexpr Color Ember = Rgb(214, 84, 32);
constexpr Color Bark = Rgb(52, 36, 24);
constexpr Color Leaf = Rgb(70, 120, 50);

constexpr float ForestBarWidth = 170.0f;  ///< UI pixels
constexpr float WorryingAliveShare = 0.65f;

int WholePercent(float share) {
    return RoundToInt(share * 100.0f);
}

/// A full triangle for each tower that is left to build, then a hollow one for each that stands.
std::string TowerMarks(int built) {
    std::string marks;
    // With one of three towers built, left runs 3, 2, 1 and gives two full triangles and a hollow
    // one.
    for (int left = HeatScoutGame::Towers; left > 0; --left) marks += left > built ? "▲" : "△";
    return marks;
}

}  // namespace

void HeatScoutGame::BuildInterface(const UIElementPtr& newLayer) {
    panels.emplace();
    panels->heat = Overlay(newLayer);
    BuildThermometer(newLayer);
    BuildForestCard(newLayer);

    const UIElementPtr logoBox = Box(newLayer, {0.98f, 0.95f, 0.87f, 0.92f}, 4, 6);
    Pin(logoBox, 0, -150);
    logoBox->style.left = Percent(50);
    logoBox->style.translateX = Percent(-50);
    Logos(logoBox, 24);
}

void HeatScoutGame::BuildThermometer(const UIElementPtr& newLayer) {
    const UIElementPtr thermometer = Column(newLayer, Align::Center);
    Pin(thermometer, -20, 120);

    panels->celsius = Text(thermometer, "26°", 26, Cream, Weight::Bold);
    panels->celsius->style.outlineColor = Bark;
    panels->celsius->style.outlineWidth = 1.2f;

    const UIElementPtr tube = Box(thermometer, Cream, 11);
    tube->style.width = 22;
    tube->style.height = 190;
    tube->style.margin.top = 4;
    tube->style.padding.bottom = 4;
    // Content rests at the lower end, so the mercury grows upwards when Refresh raises its height.
    tube->style.justify = Justify::End;
    tube->style.alignItems = Align::Center;
    panels->mercury = Box(tube, Ember, 7);
    panels->mercury->style.width = 14;

    Style& bulb = Box(thermometer, Ember, 20)->style;
    bulb.width = bulb.height = 40;
    bulb.margin.top = -10;
    bulb.borderWidth = 4;
    bulb.borderColor = Cream;
}

void HeatScoutGame::BuildForestCard(const UIElementPtr& newLayer) {
    const UIElementPtr card = Box(newLayer, Cream, 0, 14);
    Pin(card, 0, 88);
    card->style.borderWidth.right = 8;
    card->style.borderColor = Ember;

    Text(card, "FOREST STANDING", 10, Bark, Weight::Bold)->style.letterSpacing = 2;
    panels->forestLabel = Text(card, "100%", 40, Bark, Weight::Bold);

    const UIElementPtr track = Box(card, {0.85f, 0.78f, 0.65f});
    track->style.width = ForestBarWidth;
    panels->forestBar = Box(track, Leaf);
    track->style.height = panels->forestBar->style.height = 8;

    panels->towersLabel = Text(card, "", 13, Bark, Weight::Bold);
    panels->towersLabel->style.margin.top = 8;
    panels->dropLabel = Text(card, "", 12, Ember, Weight::Bold);
}

void HeatScoutGame::ResetRound() {
    trees = CollectProps<ForestTree>();
    sites = CollectProps<TowerSite>();
    // Starts again from the same seed, so each round draws from the same sequence of numbers.
    random = Random(Seed);
    for (ForestTree* tree : trees) {
        tree->ResetTree();
        // Compares the tree with the whole forest, which is why it is done once a round and not in
        // Tick.
        tree->FindNeighbours(trees);
    }
    for (TowerSite* site : sites) site->ResetSite();
    dropReady = 0.0f;
    spreadClock = 0.0f;
}

void HeatScoutGame::Tick(float deltaTime) {
    dropReady = std::max(0.0f, dropReady - deltaTime);
    spreadClock += deltaTime;
    const bool isSpreadTick = spreadClock >= FireWeather::SpreadInterval;
    // Drops any remainder instead of carrying it over, so a long frame still gives fires a single
    // chance to spread.
    if (isSpreadTick) spreadClock = 0.0f;

    // The rate per second is scaled by the frame's length. It is zero until 30 °C, after about 33
    // s; at 75 s it is 35 °C, which gives 5/14 of the peak rate, or about 0.0029 a second for each
    // healthy tree.
    const float ignitionChance = FireWeather::IgnitionPerSecond(FireWeather::Temperature(Elapsed())) * deltaTime;
    for (ForestTree* tree : trees) {
        // The state is read when the tree's turn comes, so one that an earlier tree has just set
        // alight is tended in the same pass.
        if (tree->State() == TreeState::Burning) {
            TendFire(*tree, deltaTime, isSpreadTick);
        } else if (tree->State() == TreeState::Healthy && random.Value() < ignitionChance) {
            tree->Ignite();
        }
    }

    // Loss is judged before the clock, so a forest that falls below half on the last tick is lost.
    // Exactly half is still enough: of 20 trees, ten may burn down, and the eleventh ends the
    // round.
    if (AliveShare() < FireWeather::LeastAliveShare) {
        Finish(false, "Half of the forest is gone. Towers early, and watch the edges.");
    } else if (Elapsed() >= FireWeather::RoundSeconds) {
        Finish(true, fmt::format("The heatwave is over. {}% of the forest made it.", WholePercent(AliveShare())));
    }
}

void HeatScoutGame::TendFire(ForestTree& tree, float deltaTime, bool isSpreadTick) {
    if (!tree.Spotted() && SeenFromTower(tree)) {
        tree.Spot();
        Toast("Tower: smoke spotted, crew on the way.");
    }
    // The crew's time counts from the start of the fire and not from its sighting: a new tower
    // that sees a fire 3 s old has it put out at once. The check comes before Burn, so a rescue
    // wins over burning out on the same tick.
    if (tree.Spotted() && tree.BurningFor() >= FireWeather::CrewTime) return tree.PutOut();

    tree.Burn(deltaTime);
    // Between 4 s and 10 s a fire gets about six chances of 0.3, so a healthy neighbour catches
    // fire from it with a likelihood of roughly 88 percent.
    if (!isSpreadTick || tree.BurningFor() < FireWeather::SpreadAfter) return;
    for (ForestTree* neighbour : tree.Neighbours()) {
        if (neighbour->State() == TreeState::Healthy && random.Value() < FireWeather::SpreadChance) neighbour->Ignite();
    }
}

Component* HeatScoutGame::Pick(const Collider& collider) const {
    if (TowerSite* site = EcoProps::Of<TowerSite>(collider)) {
        // The limit on towers is kept here, as Tapped builds without asking again. Once three
        // stand, a tap on a free site picks nothing.
        return !site->Built() && TowersBuilt() < Towers ? site : nullptr;
    }
    ForestTree* tree = EcoProps::Of<ForestTree>(collider);
    return tree && tree->State() == TreeState::Burning ? tree : nullptr;
}

void HeatScoutGame::Tapped(Component& target, const Vector3&) {
    if (auto* site = dynamic_cast<TowerSite*>(&target)) {
        site->Build();
        // Counted after Build, so the number includes the new tower.
        Toast(fmt::format("Watchtower {} of {} is up.", TowersBuilt(), Towers));
    } else {
        // The unchecked cast holds because Pick returns only sites and trees. Another kind of
        // target would need a branch of its own.
        DropWater(static_cast<ForestTree&>(target));
    }
}

void HeatScoutGame::DropWater(ForestTree& tree) {
    // A tap that comes too early does not restart the wait.
    if (dropReady > 0.0f) return Toast("The plane is refilling.");
    tree.PutOut();
    dropReady = FireWeather::DropCooldown;
}

bool HeatScoutGame::SeenFromTower(const ForestTree& tree) const {
    return std::ranges::any_of(sites, [&](const TowerSite* site) {
        // A straight distance in three dimensions, so a difference in height uses up part of the
        // radius.
        return site->Built() && Distance(site->Object().Position(), tree.Object().Position()) <= site->Radius();
    });
}

float HeatScoutGame::AliveShare() const {
    // Avoids a division by zero, and keeps a scene without trees from being lost at once.
    if (trees.empty()) return 1.0f;
    const auto all = static_cast<float>(trees.size());
    return (all - static_cast<float>(CountTrees(TreeState::Burnt))) / all;
}

int HeatScoutGame::TowersBuilt() const {
    return static_cast<int>(std::ranges::count_if(sites, &TowerSite::Built));
}

int HeatScoutGame::CountTrees(TreeState treeState) const {
    return static_cast<int>(std::ranges::count(trees, treeState, &ForestTree::State));
}

void HeatScoutGame::Refresh() {
    const float temperature = FireWeather::Temperature(Elapsed());
    // Runs from 0 at the start to 1 at the peak, and drives the colours as well as the
    // thermometer.
    const float heat = InverseLerp(FireWeather::StartTemperature, FireWeather::PeakTemperature, temperature);
    const int fires = CountTrees(TreeState::Burning);
    const auto smoke = static_cast<float>(fires);

    SetFog(true, Lerp(Color{0.75f, 0.7f, 0.6f}, {0.55f, 0.35f, 0.25f}, heat), 0.02f + 0.01f * smoke);
    SetSunlight(Lerp(Color{1.0f, 0.95f, 0.85f}, {1.0f, 0.6f, 0.35f}, heat), Lerp(1.05f, 1.45f, heat));
    if (!panels) return;

    // Fires beyond the sixth add no more tint, so at peak heat the overlay stops at an alpha of
    // 0.44.
    const float tintAlpha = 0.08f + 0.18f * heat + 0.03f * std::min(smoke, 6.0f);
    panels->heat->style.backgroundColor = Color{0.95f, 0.45f, 0.1f, tintAlpha};
    panels->celsius->SetText(fmt::format("{}°", RoundToInt(temperature)));
    // Goes from 20 to 182 pixels, which stays within the tube's height of 190.
    panels->mercury->style.height = 20.0f + 162.0f * heat;
    RefreshForestCard(fires);
}

void HeatScoutGame::RefreshForestCard(int fires) {
    const float alive = AliveShare();
    panels->forestLabel->SetText(fmt::format("{}%", WholePercent(alive)));
    panels->forestBar->style.width = ForestBarWidth * alive;
    // The bar changes colour at 65 percent, as a warning before the round is lost below 50.
    panels->forestBar->style.backgroundColor = alive >= WorryingAliveShare ? Leaf : Ember;
    panels->towersLabel->SetText(fmt::format("Towers  {}   Fires  {}", TowerMarks(TowersBuilt()), fires));
    // After the heatwave no fire is left to put out, and no plane flies.
    const bool isOver = State() == RoundState::Won || State() == RoundState::Lost;
    if (isOver) {
        panels->dropLabel->SetText("");
    } else {
        panels->dropLabel->SetText(dropReady > 0.0f ? fmt::format("Water plane back in {} s", FormatFixed(dropReady, 1))
                                                    : "Water plane ready: tap a fire");
    }
}

}  // namespace omvira
