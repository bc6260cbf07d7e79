/*
 * Plays the clean-air game: the player spends a budget on plots until the dust falls to the target
 * or nothing useful can be bought. Pick offers only empty plots, Tapped applies the chosen tool
 * and decides the round, and Refresh derives fog, sunlight, panels and tool colours from the dust,
 * the budget and the tool. ResetRound has to fill the slots and cars before the other methods can
 * work on them.
 */
#include "omvira/modules/eco/clean_air/ReduzUzeGame.h"

#include <fmt/format.h>

#include "omvira/modules/eco/EcoProps.h"
#include "omvira/modules/eco/EcoUi.h"
#include "omvira/modules/eco/clean_air/BuildSlot.h"
#include "omvira/modules/eco/clean_air/TrafficCar.h"

namespace omvira {

using namespace EcoUi;

namespace {

constexpr Color Ink = Rgb(30, 36, 44);
constexpr Color Slate{0.4f, 0.43f, 0.47f};
constexpr Color Smog{0.62f, 0.56f, 0.38f, 0.42f};

/// The dust, in µg/m³, between which the air turns from clear to its thickest.
constexpr float ClearPm = 10.0f;
constexpr float ThickestPm = 70.0f;

// Index of Poor in the band lists. From there on the label's text is white instead of dark.
constexpr std::size_t FirstDarkBand = 3;
constexpr std::string_view Goal = "Goal: Fair (20 or less)";

}  // namespace

void ReduzUzeGame::BuildInterface(const UIElementPtr& newLayer) {
    // Starts from an empty record, so segments of an earlier layer do not pile up. The texts set
    // below are only placeholders until the next Refresh.
    panels.emplace();
    panels->smog = Overlay(newLayer);
    BuildPmCard(newLayer);

    const UIElementPtr pill = Box(newLayer, Ink, 22, {16, 10});
    Pin(pill, -16, 92);
    const UIElementPtr row = Row(pill, Align::Center);
    Text(row, "CITY BUDGET  ", 10, {0.7f, 0.75f, 0.8f}, Weight::Bold);
    panels->budgetValue = Text(row, "€120k", 22, Rgb(255, 214, 90), Weight::Bold);

    const UIElementPtr logoBox = Box(newLayer, Colors::White.WithAlpha(0.9f), 8, 8);
    Pin(logoBox, 16, -150);
    Logos(logoBox, 30);
}

void ReduzUzeGame::BuildPmCard(const UIElementPtr& newLayer) {
    const UIElementPtr card = Box(newLayer, Colors::White.WithAlpha(0.94f), 14, 14);
    Pin(card, 16, 92);
    card->style.width = 210;
    Text(card, "PM2.5 NOW", 11, Slate, Weight::Bold)->style.letterSpacing = 2;

    const UIElementPtr valueRow = Row(card, Align::End);
    panels->pmValue = Text(valueRow, "68", 46, Ink, Weight::Bold);
    // The row aligns its children at their lower ends; the margin lifts the small unit towards the
    // foot of the large digits.
    Text(valueRow, " µg/m³", 13, Slate, Weight::Normal)->style.margin.bottom = 9;

    panels->band = Text(card, "Very poor", 13, Colors::White, Weight::Bold);
    Style& band = panels->band->style;
    band.backgroundColor = CityPlan::BandColors[CityPlan::Band(CityPlan::StartPm)];
    band.alignSelf = Align::Start;
    band.padding = {9, 3};
    band.radius = 10;

    const UIElementPtr bar = Row(card);
    bar->style.margin.top = 10;
    // The segments follow the order of BandColors, so RefreshPanels can use the band as an index
    // into them.
    for (const Color& color : CityPlan::BandColors) {
        Style& segment = panels->segments.emplace_back(Box(bar, color))->style;
        segment.grow = 1;
        segment.height = 6;
        segment.margin.right = 2;
    }

    panels->hint = Text(card, Goal, 11, Slate, Weight::Normal);
    panels->hint->style.margin.top = 6;
}

void ReduzUzeGame::AddControls() {
    for (const CityBuild build : CityPlan::Builds) {
        // Keyed by build, so after another enable the new button takes the place of the old one.
        tools[build] =
            AddHudButton(fmt::format("{}  €{}k", CityPlan::Name(build), CityPlan::Cost(build)), [this, build] {
                tool = build;
                Refresh();
            });
    }
}

void ReduzUzeGame::ResetRound() {
    slots = CollectProps<BuildSlot>();
    // Inactive props are collected too, which is how cars removed in the last round are found and
    // brought back.
    cars = CollectProps<TrafficCar>();
    for (BuildSlot* slot : slots) slot->Clear();
    for (TrafficCar* car : cars) car->Object().SetActive(true);
    tool = CityBuild::Tree;
    pm = CityPlan::StartPm;
    budget = CityPlan::StartBudget;
}

Component* ReduzUzeGame::Pick(const Collider& collider) const {
    BuildSlot* slot = EcoProps::Of<BuildSlot>(collider);
    return slot && slot->Built() == CityBuild::None ? slot : nullptr;
}

void ReduzUzeGame::Tapped(Component& target, const Vector3&) {
    // The cast holds because Pick returns nothing but a BuildSlot.
    auto& slot = static_cast<BuildSlot&>(target);
    const float effect = CityPlan::Effect(tool, slot.Roadside());
    // Both refusals come before any change, so a rejected tap costs nothing.
    if (effect <= 0.0f) return Toast("That goes along a road. Try a plot by the street.");
    if (budget < CityPlan::Cost(tool)) return Toast("Not enough money for that.");

    slot.Build(tool);
    budget -= CityPlan::Cost(tool);
    pm = std::max(CityPlan::LowestPm, pm - effect);
    RemoveCars(CityPlan::CarsRemoved(tool));

    // The win is tested first, so the last purchase can still win. Four bus stops by the road take
    // the dust from 68 to 53, 38, 23 and 8 and use up all 120 of the budget, yet the round is won.
    if (pm <= CityPlan::TargetPm) {
        Finish(true, fmt::format("PM2.5 is down to {}. People can breathe in this city again.", RoundToInt(pm)));
    } else if (!CanStillBuild()) {
        Finish(false, "The budget is gone and the air is still bad. Roadside plots work harder, try again.");
    }
}

void ReduzUzeGame::RemoveCars(int count) {
    for (TrafficCar* car : cars) {
        // The count drops only for cars that are still active, so those removed earlier do not use
        // it up. With too few cars left, the loop simply ends.
        if (car->Object().ActiveSelf() && count-- > 0) car->Object().SetActive(false);
    }
}

// Needs an empty plot and a build that is both affordable and of use there. With 10 left, an empty
// back plot is enough, since a tree still lowers the dust by 4.
bool ReduzUzeGame::CanStillBuild() const {
    for (const BuildSlot* slot : slots) {
        if (slot->Built() != CityBuild::None) continue;
        for (const CityBuild build : CityPlan::Builds) {
            if (budget >= CityPlan::Cost(build) && CityPlan::Effect(build, slot->Roadside()) > 0.0f) return true;
        }
    }
    return false;
}

void ReduzUzeGame::Refresh() {
    // At a dust level of 40 the haze is (40 - 10) / 60 = 0.5, which gives a fog density of 0.0675
    // and a sunlight of 0.9.
    const float haze = InverseLerp(ClearPm, ThickestPm, pm);
    SetFog(true, Lerp(Color{0.75f, 0.84f, 0.93f}, Color{0.6f, 0.56f, 0.45f}, haze), Lerp(0.005f, 0.13f, haze));
    SetSunlight(Lerp(Colors::White, Color{1.0f, 0.75f, 0.5f}, haze), Lerp(1.15f, 0.65f, haze));
    // Without a HUD there are no panels, but the fog and the sunlight still show the state of the
    // air.
    if (panels) RefreshPanels(haze);

    for (const auto& [build, button] : tools) {
        const bool isChosen = build == tool;
        Tint(button, isChosen ? Rgb(46, 125, 80) : Colors::White.WithAlpha(0.92f), isChosen ? Colors::White : Ink);
    }
}

void ReduzUzeGame::RefreshPanels(float haze) {
    // Scales the tint's own alpha, so a haze of 0.5 gives 0.21 and the scene stays visible at full
    // haze.
    panels->smog->style.backgroundColor = Smog.WithAlpha(Smog.a * haze);
    panels->pmValue->SetText(std::to_string(RoundToInt(pm)));

    const std::size_t band = CityPlan::Band(pm);
    panels->band->SetText(CityPlan::BandNames[band]);
    panels->band->style.backgroundColor = CityPlan::BandColors[band];
    panels->band->style.color = band < FirstDarkBand ? Ink : Colors::White;
    for (std::size_t i = 0; i < panels->segments.size(); ++i) {
        panels->segments[i]->style.height = i == band ? 12 : 6;
        panels->segments[i]->style.opacity = i == band ? 1.0f : 0.45f;
    }

    panels->budgetValue->SetText(fmt::format("€{}k", budget));
    panels->hint->SetText(State() == RoundState::Won ? "Target reached" : Goal);
}

}  // namespace omvira
