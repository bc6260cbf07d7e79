/*
 * Runs a season of short days in which the player shares out a tank of water among the fields. A
 * tap waters a field at once, while weather, crop health and the tank's refill are settled
 * together in `EndDay`. `Tick` drives the days: it lights the current one, ends it when its time
 * is up, and then starts the next or finishes the round. The two buttons only set `flood`, which
 * decides how much the next tap pours.
 */
#include "omvira/modules/eco/water_watch/WaterWatchGame.h"

#include <fmt/format.h>

#include "engine/authoring/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "omvira/modules/eco/EcoProps.h"
#include "omvira/modules/eco/EcoUi.h"
#include "omvira/modules/eco/water_watch/FarmField.h"

namespace omvira {

using namespace EcoUi;
using namespace FarmSeason;

namespace {

constexpr Color Soil = Rgb(58, 42, 26);
constexpr Color Wheat = Rgb(236, 200, 120);
constexpr Color Panel{0.13f, 0.1f, 0.07f};

constexpr float TubeWidth = 28.0f;  ///< UI pixels
constexpr float TubeHeight = 200.0f;

/// The sun's intensity: at dawn and dusk, what noon adds to that, and all through a rainy day.
constexpr float DawnLight = 0.5f;
// Noon reaches 0.5 + 0.65 = 1.15 on a clear day, and 1.45 on a hot one.
constexpr float NoonGain = 0.65f;
constexpr float HotNoonGain = 0.95f;
constexpr float RainLight = 0.55f;
constexpr Color HotSun{1.0f, 0.82f, 0.62f};

void ShowChoice(const ButtonPtr& button, bool isChosen, const Color& chosenColor) {
    Tint(button, isChosen ? chosenColor : Colors::White.WithAlpha(0.9f), isChosen ? Colors::White : Soil);
}

}  // namespace

void WaterWatchGame::ListFields(Fields& authored) {
    // The base class lists its own fields first. The parameter isn't called `fields` because the
    // class has a member of that name.
    EcoGameBase::ListFields(authored);
    authored("rain", rain);
}

void WaterWatchGame::BuildInterface(const UIElementPtr& newLayer) {
    panels.emplace();
    BuildTank(newLayer);
    BuildDayBanner(newLayer);

    const UIElementPtr ledger = Box(newLayer, {0.96f, 0.92f, 0.82f, 0.95f}, 3, 10);
    Pin(ledger, -18, -170);
    ledger->style.borderWidth.left = 5;
    ledger->style.borderColor = Rgb(120, 150, 60);
    panels->usedLabel = Text(ledger, "", 13, Soil, Weight::Normal);

    const UIElementPtr logoBox = Box(newLayer, Panel.WithAlpha(0.7f), 10, 8);
    Pin(logoBox, -18, 84);
    Logos(logoBox, 26, LogoLayout::Column);
}

void WaterWatchGame::BuildTank(const UIElementPtr& newLayer) {
    const UIElementPtr box = Box(newLayer, Panel.WithAlpha(0.78f), 6, 8);
    Pin(box, 18, 120);
    box->style.alignItems = Align::Center;
    Text(box, "TANK", 10, Wheat, Weight::Bold)->style.letterSpacing = 3;

    const UIElementPtr tube = Box(box, Colors::White.WithAlpha(0.12f), 4);
    tube->style.width = TubeWidth;
    tube->style.height = TubeHeight;
    tube->style.margin = {0, 6};
    // Keeps the fill at the foot of the tube, so that it rises and sinks like water as its height
    // changes.
    tube->style.justify = Justify::End;
    panels->tankFill = Box(tube, Rgb(90, 170, 230), 4);
    panels->tankFill->style.width = TubeWidth;

    panels->tankLabel = Text(box, "400 L", 13, Colors::White, Weight::Bold);
}

void WaterWatchGame::BuildDayBanner(const UIElementPtr& newLayer) {
    const UIElementPtr box = Box(Banner(newLayer, 84), Panel.WithAlpha(0.8f), 6, {18, 8});
    box->style.alignItems = Align::Center;
    panels->dayLabel = Text(box, "Day 1 of 30", 28, Colors::White, Weight::Bold);
    panels->weatherLabel = Text(box, "Sunny, 31°C", 15, Wheat, Weight::Bold);
}

void WaterWatchGame::AddControls() {
    // The litres in both labels repeat `DripLitres` and `FloodLitres` and have to change with
    // them.
    dripButton = AddHudButton("Drip  20 L", [this] { flood = false; });
    floodButton = AddHudButton("Flood  60 L", [this] { flood = true; });
}

void WaterWatchGame::ResetRound() {
    fields = CollectProps<FarmField>();
    for (FarmField* field : fields) field->ResetField();
    flood = false;
    day = 0;
    dayClock = 0.0f;
    tank = TankSize;
    used = 0.0f;
    wasted = 0.0f;
    // `BeginDay` doesn't run for the first day, which is sunny, so rain left from an earlier round
    // has to be stopped here.
    SetRain(false);
}

void WaterWatchGame::Tick(float deltaTime) {
    dayClock += deltaTime;
    LightDay(WeatherOn(day));
    if (dayClock < SecondsPerDay) return;

    // This moves `day` on, so the code below already deals with the next day.
    EndDay(WeatherOn(day));
    // Comes before the test for the last day, so a dried-up farm loses even then and has no
    // harvest. Without any fields the average is 0, and the round ends here after one day.
    if (AverageHealth() <= DriedUpHealth) {
        Finish(false, "The crops have dried up. Water earlier, before the hot days.");
    } else if (day < Days) {
        BeginDay();
    } else {
        Harvest();
    }
}

void WaterWatchGame::LightDay(Weather weather) {
    if (weather == Weather::Rain) return SetSunlight(Colors::White, RainLight);
    const bool isHot = weather == Weather::Hot;
    // Half a sine wave: 0 at dawn, 1 at 1.5 s, 0 again at dusk. The outer clamp catches a sine
    // that rounding leaves just below 0.
    const float sunHeight = Clamp01(std::sin(Pi * Clamp01(dayClock / SecondsPerDay)));
    SetSunlight(isHot ? HotSun : Colors::White, DawnLight + (isHot ? HotNoonGain : NoonGain) * sunHeight);
}

void WaterWatchGame::EndDay(Weather weather) {
    for (FarmField* field : fields) {
        // Health depends on the moisture left after the day's weather, so this goes first. On a
        // sunny day a field at 45 drops to 30, which still counts as moist enough, and its health
        // of 75 rises to 79. Rain has a negative evaporation and so adds moisture.
        field->SetMoisture(field->Moisture() - Evaporation(weather));
        field->SetHealth(field->Health() + HealthChange(field->Moisture()));
        field->Draw();
    }
    // Rain beyond the tank's size is lost: 300 + 140 L leaves 400.
    tank = std::min(TankSize, tank + RainToTank(weather));
    dayClock = 0.0f;
    ++day;
}

void WaterWatchGame::BeginDay() {
    const Weather weather = WeatherOn(day);
    SetRain(weather == Weather::Rain);
    if (weather == Weather::Rain) {
        Toast("Rain today! The tank fills up.");
    } else if (weather == Weather::Hot && WeatherOn(day - 1) != Weather::Hot) {
        Toast("Heatwave coming. Fields will dry fast.");
    }
}

void WaterWatchGame::Harvest() {
    const float health = AverageHealth();
    // Decided by the average before rounding, and `Grade` gets the same value. Its limit for a B
    // is also 60, so a winning harvest has at least that grade.
    Finish(health >= WinningHealth,
           fmt::format("Harvest {}% (grade {}). Water used {} L, lost {} L.", RoundToInt(health), Grade(health),
                       RoundToInt(used), RoundToInt(wasted)));
}

void WaterWatchGame::SetRain(bool on) {
    // The rain effect is optional; the weather's rules apply without it.
    if (!rain) return;
    if (on) {
        rain->Play();
    } else {
        rain->Stop();
    }
}

float WaterWatchGame::AverageHealth() const {
    float total = 0.0f;
    for (const FarmField* field : fields) total += field->Health();
    return fields.empty() ? 0.0f : total / static_cast<float>(fields.size());
}

Component* WaterWatchGame::Pick(const Collider& collider) const {
    return EcoProps::Of<FarmField>(collider);
}

void WaterWatchGame::Tapped(Component& target, const Vector3&) {
    const float litres = Litres(flood);
    // Refuses before anything has changed. A tank holding exactly the litres needed is still
    // enough.
    if (tank < litres) return Toast("The tank is almost empty. Wait for rain or use drip.");

    auto& field = static_cast<FarmField&>(target);
    tank -= litres;
    used += litres;
    // Must come before `SetMoisture`, which cuts off the overflow that `Waste` works from. `used`
    // counts the full watering, including what is lost.
    wasted += Waste(field.Moisture(), flood);
    field.SetMoisture(field.Moisture() + AddedMoisture(flood));
    // Shows the water at once; the next draw would otherwise come at the end of the day.
    field.Draw();
    if (field.Moisture() > WetAbove) Toast("Too wet! Roots need air as well as water.");
}

void WaterWatchGame::Refresh() {
    if (panels) RefreshPanels();
    // Outside the test for panels, because the buttons come from `AddControls` and not from
    // `BuildInterface`.
    ShowChoice(dripButton, !flood, Rgb(60, 120, 170));
    ShowChoice(floodButton, flood, Rgb(150, 95, 40));
}

void WaterWatchGame::RefreshPanels() {
    // Scales litres to the tube: 100 of 400 L fill 50 of its 200 pixels.
    panels->tankFill->style.height = tank * TubeHeight / TankSize;
    panels->tankLabel->SetText(fmt::format("{} L", RoundToInt(tank)));

    const Weather weather = WeatherOn(day);
    // `day` counts from 0. After the last day it would read "Day 31 of 30", but the round is no
    // longer being played then.
    panels->dayLabel->SetText(State() == RoundState::Playing ? fmt::format("Day {} of {}", day + 1, Days) : "Harvest");
    panels->weatherLabel->SetText(fmt::format("{}, {}°C", NameOf(weather), Temperature(weather)));
    panels->usedLabel->SetText(fmt::format("Water used   {} L\nRun-off      {} L\nCrop health  {}%", RoundToInt(used),
                                           RoundToInt(wasted), RoundToInt(AverageHealth())));
}

}  // namespace omvira
