/*
 * Runs a timed round in which the player finds noises by their level and silences them. Each
 * `Tick` measures the level at the player, reveals sources close by, updates which homes sleep,
 * and then looks for the end of the round. `LevelAt` serves both the meter and the homes, and
 * leaves out fixed sources, so a tap that silences one is felt by both at the next tick. `Refresh`
 * and `DrawGauge` only show this state.
 */
#include "omvira/modules/eco/quiet_city/QuietCityGame.h"

#include <fmt/format.h>

#include "engine/math/Noise.h"
#include "engine/scene/Time.h"
#include "engine/ui/Painter.h"
#include "omvira/modules/eco/EcoProps.h"
#include "omvira/modules/eco/EcoUi.h"
#include "omvira/modules/eco/TimeOfDay.h"
#include "omvira/modules/eco/quiet_city/Decibels.h"
#include "omvira/modules/eco/quiet_city/NoiseSource.h"
#include "omvira/modules/eco/quiet_city/QuietHome.h"

namespace omvira {

using namespace EcoUi;

namespace {

constexpr Color Dusk = Rgb(34, 24, 60);
constexpr Color Amber = Rgb(255, 176, 64);

constexpr int StartMinutes = 22 * 60;  ///< since midnight
// Minutes of the night that pass in a round: from 22:00 to midnight in 150 real seconds.
constexpr float RoundMinutes = 120.0f;

constexpr float Jitter = 0.8f;      ///< dB either way
constexpr float JitterRate = 3.0f;  ///< swings a second, roughly
constexpr float NeedleRate = 6.0f;  ///< shares of the way to the reading, a second

/// The gauge's scale and where its colours change, in dB.
constexpr float ScaleStart = 30.0f;
constexpr float NoisyFrom = 55.0f;
constexpr float LoudFrom = 70.0f;
constexpr float ScaleEnd = 110.0f;

/// In degrees: the scale runs from the left over the top to the right.
float GaugeAngle(float level) {
    // With y pointing down, 180° is left, 270° the top and 360° right. So 30 dB lies at the left
    // end, 70 dB at the top and 110 dB at the right end.
    return 180.0f + 180.0f * InverseLerp(ScaleStart, ScaleEnd, level);
}

void DrawZone(Painter& painter, const Vector2& centre, float radius, float from, float to, const Color& color) {
    painter.strokeColor = color;
    painter.BeginPath();
    painter.Arc(centre, radius, GaugeAngle(from), GaugeAngle(to));
    painter.Stroke();
}

}  // namespace

void QuietCityGame::BuildInterface(const UIElementPtr& newLayer) {
    panels.emplace();
    BuildGaugeCard(newLayer);

    panels->clockLabel = Text(newLayer, "22:00", 58, Colors::White.WithAlpha(0.92f), Weight::Normal);
    Pin(panels->clockLabel, -22, 84);
    ShadeInAR(panels->clockLabel, Dusk);

    panels->foundLabel = Text(newLayer, "", 14, Amber, Weight::Bold);
    Pin(panels->foundLabel, -24, 156);
    panels->foundLabel->style.textAlign = TextAlign::Right;
    ShadeInAR(panels->foundLabel, Dusk);

    const UIElementPtr logoBox = Box(newLayer, Colors::White, 30, {16, 8});
    Pin(logoBox, 16, 90);
    Logos(logoBox, 24);
}

void QuietCityGame::BuildGaugeCard(const UIElementPtr& newLayer) {
    const UIElementPtr card = Box(newLayer, {0.96f, 0.94f, 0.9f, 0.96f}, 120);
    Pin(card, 16, -160);
    card->style.radius.bottomLeft = card->style.radius.bottomRight = 16;
    card->style.width = 230;
    card->style.height = 140;
    card->style.alignItems = Align::Center;
    card->style.justify = Justify::End;
    card->style.padding.bottom = 10;

    const UIElementPtr gauge = Column(card);
    gauge->style.Cover();
    // The painter runs later than this method, so it reads `needle` as it is at the time of
    // painting.
    panels->gaugePaint = gauge->Paint.Subscribe([this](Painter& painter) { DrawGauge(painter); });

    panels->readingLabel = Text(card, "70 dB", 22, Dusk, Weight::Bold);
    panels->readingLabel->style.margin.bottom = -4;  // keeps the digits clear of the needle's hub
    Text(card, "SOUND LEVEL", 9, {0.45f, 0.4f, 0.5f}, Weight::Bold)->style.letterSpacing = 3;
}

void QuietCityGame::DrawGauge(Painter& painter) const {
    // In a card 140 high the centre lies at y = 94. The zones' outer edge is 88 plus half the line
    // width of 12, also 94, so the arc just touches the top. A change to one of these sizes
    // affects the others.
    const Vector2 centre(painter.Size().x / 2, painter.Size().y - 46);
    painter.lineWidth = 12;
    painter.lineCap = LineCap::Flat;
    DrawZone(painter, centre, 88, ScaleStart, NoisyFrom, {0.35f, 0.7f, 0.45f});
    DrawZone(painter, centre, 88, NoisyFrom, LoudFrom, Amber);
    DrawZone(painter, centre, 88, LoudFrom, ScaleEnd, {0.85f, 0.25f, 0.25f});

    // Drawn after the zones to lie over them. Its length of 84 ends just inside the coloured band,
    // which starts at 82.
    const float radians = GaugeAngle(needle) * DegToRad;
    painter.strokeColor = Dusk;
    painter.lineWidth = 3;
    painter.lineCap = LineCap::Round;
    painter.BeginPath();
    painter.MoveTo(centre);
    painter.LineTo(centre + 84.0f * Vector2(std::cos(radians), std::sin(radians)));
    painter.Stroke();

    // The hub comes last and covers the foot of the needle.
    painter.fillColor = Dusk;
    painter.BeginPath();
    painter.Arc(centre, 6, 0, 360);
    painter.Fill();
}

void QuietCityGame::ResetRound() {
    sources = CollectProps<NoiseSource>();
    homes = CollectProps<QuietHome>();
    // Resetting also restarts the sounds, which the player needs from the start to find their
    // sources.
    for (NoiseSource* source : sources) source->ResetSource();
    for (QuietHome* home : homes) home->SetAsleep(false);
}

void QuietCityGame::Tick(float deltaTime) {
    Measure(deltaTime);
    RevealNearSources();

    const int fixed = FixedCount();
    // Until something is fixed, no home sleeps, even one far enough from the noise to be below
    // `SleepLevel`. Once all sources are fixed, just the background of 35 dB is left, so every
    // home falls asleep in the tick that wins.
    for (QuietHome* home : homes) home->SetAsleep(fixed > 0 && LevelAt(home->Object().Position()) < SleepLevel);

    // A street without sources would have 0 of 0 fixed; the first test keeps that from being a
    // win.
    if (fixed > 0 && fixed == std::ssize(sources)) {
        Finish(true, "Quiet before midnight. The street sleeps at " + Clock() + ".");
    } else if (Elapsed() >= RoundSeconds) {
        Finish(false, "Midnight, and the street is still too loud to sleep.");
    }
}

void QuietCityGame::Measure(float deltaTime) {
    // The noise drifts smoothly over time, so the reading sways rather than jumps. Homes use
    // `LevelAt` directly and don't flicker between asleep and awake.
    reading = LevelAt(PlayerPosition()) + Lerp(-Jitter, Jitter, SmoothNoise(JitterRate * Time::Now(), 0.3f));
    // Closes a share of the gap each tick: at 60 ticks a second it is a tenth, so from 70 towards
    // 80 dB the needle first moves to 71.
    needle = Lerp(needle, reading, NeedleRate * deltaTime);
}

void QuietCityGame::RevealNearSources() {
    for (NoiseSource* source : sources) {
        // Skipping those already found makes the toast appear once for each source.
        if (source->Found() || FlatDistanceToPlayer(source->Object().Position()) > RevealDistance) continue;
        source->Reveal();
        Toast("Found it: " + source->SourceName() + ". Tap it.");
    }
}

float QuietCityGame::LevelAt(const Vector3& world) const {
    float level = Decibels::Background;
    for (const NoiseSource* source : sources) {
        if (source->Fixed()) continue;
        // Height is ignored, as it is for revealing.
        const float distance = Distance(XZ(source->Object().Position()), XZ(world));
        // A source of 90 dB gives 70 dB at 10 m. A second one like it raises the sum to about 73
        // dB, not 140.
        level = Decibels::Add(level, Decibels::At(source->Level(), distance));
    }
    return level;
}

int QuietCityGame::FixedCount() const {
    return static_cast<int>(std::ranges::count_if(sources, &NoiseSource::Fixed));
}

std::string QuietCityGame::Clock() const {
    // Halfway through, at 75 s, this is 23:00. The clamp stops the clock at midnight if the last
    // tick overshoots.
    return TimeOfDay(StartMinutes + FloorToInt(Clamp01(Elapsed() / RoundSeconds) * RoundMinutes));
}

Component* QuietCityGame::Pick(const Collider& collider) const {
    NoiseSource* source = EcoProps::Of<NoiseSource>(collider);
    // A source has to be found before it can be tapped, and a fixed one no longer reacts.
    return source && source->Found() && !source->Fixed() ? source : nullptr;
}

void QuietCityGame::Tapped(Component& target, const Vector3&) {
    auto& source = static_cast<NoiseSource&>(target);
    source.Silence();
    Toast(source.Fix());
}

void QuietCityGame::Refresh() {
    SetFog(true, {0.18f, 0.14f, 0.28f}, 0.05f);
    // The light fades from 0.6 to 0.25 as midnight nears.
    SetSunlight({0.62f, 0.5f, 0.85f}, Lerp(0.6f, 0.25f, Elapsed() / RoundSeconds));
    if (!panels) return;

    // Shows the needle's value rather than `reading`, so that the digits agree with the gauge.
    panels->readingLabel->SetText(fmt::format("{} dB", RoundToInt(needle)));
    panels->clockLabel->SetText(Clock());
    panels->foundLabel->SetText(fmt::format("Dealt with {} of {}\nHomes asleep {} of {}", FixedCount(), sources.size(),
                                            std::ranges::count_if(homes, &QuietHome::Asleep), homes.size()));
}

}  // namespace omvira
