/*
 * Runs a dive in which tapped debris fills a bag while the air drains. ResetRound gathers the
 * scene's props into lists and sets the counters back. From then on Tick changes the air and can
 * lose the round, while Tapped hands debris to Bag, which raises the count and can win it. Refresh
 * turns that state into fog, sunlight and labels, with the collected share as the common measure
 * of how clear the water is.
 */
#include "omvira/modules/eco/clear_sea/ClearSeaGame.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "omvira/modules/eco/EcoProps.h"
#include "omvira/modules/eco/EcoUi.h"
#include "omvira/modules/eco/clear_sea/AirVent.h"
#include "omvira/modules/eco/clear_sea/Debris.h"
#include "omvira/modules/eco/clear_sea/SeaFish.h"

namespace omvira {

using namespace EcoUi;

namespace {

constexpr Color Foam{0.86f, 0.97f, 1.0f};
constexpr Color Deep{0.02f, 0.16f, 0.25f};
constexpr Color LowAir{1.0f, 0.55f, 0.45f};

constexpr float GramsPerKilogram = 1000.0f;

/// The depth is only for show: it swings down and up again.
constexpr int LeastDepth = 8;       ///< metres
constexpr float DepthSwing = 3.0f;  ///< metres
constexpr float DepthRate = 0.2f;   ///< metres a second

// A triangle wave over 30 seconds: 8 m at the start, 11 m after 15 s, and 8 m again after 30 s.
int ShownDepth(float seconds) {
    const float travelled = Repeat(seconds * DepthRate, 2.0f * DepthSwing);
    return LeastDepth + RoundToInt(DepthSwing - std::abs(travelled - DepthSwing));
}

std::string Kilograms(float grams) {
    return FormatFixed(grams / GramsPerKilogram, 2) + " kg";
}

}  // namespace

void ClearSeaGame::BuildInterface(const UIElementPtr& newLayer) {
    // Replaces the whole struct, so that bubbles of an earlier interface do not pile up in the
    // list.
    panels.emplace();
    panels->murk = Overlay(newLayer);
    BuildAirGauge(newLayer);

    panels->depthLabel = Text(newLayer, "-8 m", 34, Foam.WithAlpha(0.85f), Weight::Normal);
    Pin(panels->depthLabel, -20, 86);
    ShadeInAR(panels->depthLabel, Deep);

    const UIElementPtr bag = Box(newLayer, Deep.WithAlpha(0.72f), 18, 12);
    Pin(bag, -18, -165);
    bag->style.alignItems = Align::End;
    panels->countLabel = Text(bag, "0 / 12", 30, Colors::White, Weight::Bold);
    panels->gramsLabel = Text(bag, "0 g of plastic out", 13, Foam, Weight::Normal);

    const UIElementPtr logoBox = Box(newLayer, {0.0f, 0.12f, 0.2f, 0.5f}, 14, 8);
    Pin(logoBox, 18, -160);
    logoBox->style.borderWidth = 1;
    logoBox->style.borderColor = Colors::White.WithAlpha(0.3f);
    Logos(logoBox, 24);
}

void ClearSeaGame::BuildAirGauge(const UIElementPtr& newLayer) {
    const UIElementPtr gauge = Column(newLayer);
    Pin(gauge, 18, 92);
    ShadeInAR(gauge, Deep, 6);

    const UIElementPtr row = Row(gauge);
    for (int i = 0; i < BubbleSlots; ++i) {
        // The reference is to the element's style and not to the vector's slot, so it holds while
        // the vector grows.
        Style& bubble = panels->bubbles.emplace_back(Box(row, Foam, 11))->style;
        bubble.width = bubble.height = 22;
        bubble.margin.right = 5;
        bubble.borderWidth = 2;
        bubble.borderColor = Foam;
    }
    panels->breathLabel = Text(gauge, "AIR", 12, Foam, Weight::Bold);
    panels->breathLabel->style.margin.top = 4;
    panels->breathLabel->style.letterSpacing = 4;
}

void ClearSeaGame::ResetRound() {
    debris = CollectProps<Debris>();
    fish = CollectProps<SeaFish>();
    vents = CollectProps<AirVent>();
    for (Debris* piece : debris) piece->ResetPiece();
    grams = 0.0f;
    oxygen = Dive::FullTank;
    collected = 0;
    isAtVent = false;
    // Stored only once, because SwaySunlight turns the sun itself: a reading in a later round
    // would already contain the sway.
    if (Sun() && !sunStart) sunStart = Sun()->Object().Rotation();
    // Has to follow the reset of the count, which decides which fish are hidden again.
    ShowFish();
}

void ClearSeaGame::Tick(float deltaTime) {
    isAtVent = std::ranges::any_of(vents, [this](const AirVent* vent) {
        return FlatDistanceToPlayer(vent->Object().Position()) <= Dive::VentReach;
    });
    // A vent replaces the use of air rather than adding to it. Away from vents a full tank lasts
    // about 87 s (100 / 1.15).
    const float rate = isAtVent ? Dive::VentRefillPerSecond : -Dive::UsePerSecond;
    oxygen = Clamp(oxygen + rate * deltaTime, 0.0f, Dive::FullTank);
    SwaySunlight();
    // A tank emptied by a fish penalty is judged here as well, on the next tick and after that
    // tick's use or refill.
    if (oxygen <= 0.0f) Finish(false, "Out of air. Surface, breathe, and dive again.");
}

void ClearSeaGame::SwaySunlight() {
    if (!Sun() || !sunStart) return;
    const float seconds = Time::Now();
    // Turns from the stored start and not from the current rotation, so the sway does not add up
    // from frame to frame.
    Sun()->Object().SetRotation(*sunStart * Euler(4.0f * std::sin(0.7f * seconds), 6.0f * seconds, 0.0f));
}

Component* ClearSeaGame::Pick(const Collider& collider) const {
    if (Debris* piece = EcoProps::Of<Debris>(collider)) return piece;
    return EcoProps::Of<SeaFish>(collider);
}

void ClearSeaGame::Tapped(Component& target, const Vector3&) {
    if (auto* piece = dynamic_cast<Debris*>(&target)) return Bag(*piece);
    // Pick offers only debris and fish, so what is not debris must be a fish.
    oxygen = std::max(0.0f, oxygen - Dive::FishPenalty);
    Toast("That's a fish! Chasing wildlife costs you air.");
}

void ClearSeaGame::Bag(Debris& piece) {
    // The piece is hidden but stays in the list, because BagSize and CollectedShare need the
    // number of pieces that the round began with.
    piece.Object().SetActive(false);
    ++collected;
    grams += piece.Grams();
    Toast(piece.Fact().empty() ? piece.Kind() + " bagged." : piece.Fact());
    // Comes after the count went up, since the fish are compared with the new share.
    ShowFish();
    if (collected >= BagSize()) {
        Finish(true, fmt::format("Bag full: {} pieces, {} of plastic out of the sea.", collected, Kilograms(grams)));
    }
}

void ClearSeaGame::ShowFish() {
    for (SeaFish* one : fish) one->Object().SetActive(CollectedShare() >= one->ReturnsAt());
}

int ClearSeaGame::BagSize() const {
    // With 20 pieces the bag holds 12; with 5 it holds 5, so a sparse scene can still be won.
    return std::min(static_cast<int>(debris.size()), Needed);
}

float ClearSeaGame::CollectedShare() const {
    // Measured against all debris and not against the bag: a win with 12 of 20 pieces ends at 0.6,
    // short of the clearest water. An empty scene gives 0 instead of dividing by zero.
    return debris.empty() ? 0.0f : static_cast<float>(collected) / static_cast<float>(debris.size());
}

void ClearSeaGame::Refresh() {
    const float share = CollectedShare();
    SetFog(true, Lerp(Color{0.16f, 0.3f, 0.22f}, Color{0.2f, 0.5f, 0.68f}, share), Dive::FogDensity(share));
    SetSunlight(Lerp(Color{0.55f, 0.7f, 0.45f}, Color{0.75f, 0.92f, 1.0f}, share), Lerp(0.55f, 1.1f, share));
    // Fog and sunlight belong to the scene and are set without an interface; the rest needs the
    // panels.
    if (!panels) return;

    panels->murk->style.backgroundColor =
        Lerp(Color{0.18f, 0.32f, 0.16f, 0.42f}, Color{0.05f, 0.35f, 0.55f, 0.15f}, share);
    panels->depthLabel->SetText(fmt::format("-{} m", ShownDepth(Elapsed())));
    RefreshAirGauge();
    RefreshBag();
}

void ClearSeaGame::RefreshAirGauge() {
    const bool isLow = oxygen < Dive::LowTank;
    const Color fill = isLow ? LowAir : Foam;
    // Rounded up, so 41 percent of air fills five of the ten bubbles. The loop counts down from
    // there, and bubbles reached at zero or below are cleared.
    int filled = Dive::Bubbles(oxygen, BubbleSlots);
    for (const UIElementPtr& bubble : panels->bubbles) {
        bubble->style.backgroundColor = filled-- > 0 ? fill : Colors::Clear;
    }
    panels->breathLabel->SetText(isAtVent ? "BREATHING" : (isLow ? "AIR LOW, FIND A VENT" : "AIR"));
}

void ClearSeaGame::RefreshBag() {
    panels->countLabel->SetText(fmt::format("{} / {}", collected, BagSize()));
    const std::string weight = grams >= GramsPerKilogram ? Kilograms(grams) : fmt::format("{} g", RoundToInt(grams));
    panels->gramsLabel->SetText(weight + " of plastic out");
}

}  // namespace omvira
