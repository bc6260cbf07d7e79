/*
 * Holds a field's moisture and health and pictures them in its soil, crops and gauge. The setters
 * change only the numbers, so callers must follow them with `Draw`; `ResetField` does so itself.
 */
#include "omvira/modules/eco/water_watch/FarmField.h"

#include "engine/authoring/Fields.h"
#include "omvira/modules/eco/EcoProps.h"
#include "omvira/modules/eco/water_watch/FarmSeason.h"

namespace omvira {

using FarmSeason::MaxPoints;

namespace {

constexpr Color DrySoil{0.84f, 0.68f, 0.45f};
constexpr Color WetSoil{0.30f, 0.20f, 0.12f};
constexpr Color WitheredCrop{0.62f, 0.5f, 0.22f};
constexpr Color HealthyCrop{0.25f, 0.62f, 0.2f};

/// Shares of the full height.
constexpr float WitheredHeight = 0.35f;
// Leaves a sliver of the bar visible in a field that is completely dry.
constexpr float EmptyGaugeHeight = 0.02f;

Color GaugeColor(float moisture) {
    if (moisture < FarmSeason::DryBelow) return {0.9f, 0.35f, 0.2f};
    return moisture > FarmSeason::WetAbove ? Color{0.35f, 0.3f, 0.95f} : Color{0.25f, 0.65f, 0.95f};
}

}  // namespace

void FarmField::ListFields(Fields& fields) {
    fields("soil", soil);
    fields("plants", plants);
    fields("gauge", gauge);
    fields("gaugeFill", gaugeFill);
    fields("startMoisture", startMoisture, {0.0f, MaxPoints});
}

void FarmField::SetMoisture(float value) {
    // Water above the maximum is lost: 80 + 42 ends at 100.
    moisture = Clamp(value, 0.0f, MaxPoints);
}

void FarmField::SetHealth(float value) {
    health = Clamp(value, 0.0f, MaxPoints);
}

void FarmField::ResetField() {
    health = StartHealth;
    moisture = startMoisture;
    Draw();
}

void FarmField::Draw() {
    EcoProps::Tint(soil, Lerp(DrySoil, WetSoil, moisture / MaxPoints));
    if (plants) DrawPlants();
    if (gauge) DrawGauge();
}

void FarmField::DrawPlants() {
    // Remembered at the first draw, before any scaling. Reading it anew each time would shrink
    // crops that are already shrunk.
    if (!plantScale) plantScale = plants->LocalScale();
    const float vigour = health / MaxPoints;
    // At a health of 75 the crops stand at 0.35 + 0.65 * 0.75, about 84% of their full height.
    plants->SetLocalScale(WithY(*plantScale, Lerp(WitheredHeight, 1.0f, vigour) * plantScale->y));
    for (Renderer* part : plants->GetComponentsInChildren<Renderer>()) {
        EcoProps::Tint(part, Lerp(WitheredCrop, HealthyCrop, vigour));
    }
}

void FarmField::DrawGauge() {
    gauge->SetLocalScale({1.0f, std::max(EmptyGaugeHeight, moisture / MaxPoints), 1.0f});
    EcoProps::Tint(gaugeFill, GaugeColor(moisture));
}

}  // namespace omvira
