/*
 * Runs a timed round in which the player darkens the empty rooms of a school. `ResetRound`
 * collects the rooms and lights them; `Tick` then adds up the energy burnt and looks for a win or
 * a timeout, while `Pick` and `Tapped` turn a tap into either a dark room or a time penalty.
 * `Refresh` copies that state into the panels, which exist only once `BuildInterface` has run.
 * `rooms` and `panels->roomRows` run in parallel, so the rows must be rebuilt whenever the rooms
 * are collected anew.
 */
#include "omvira/modules/eco/light_hunter/LightHunterGame.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/modules/eco/EcoProps.h"
#include "omvira/modules/eco/EcoUi.h"
#include "omvira/modules/eco/light_hunter/NightShift.h"
#include "omvira/modules/eco/light_hunter/SchoolRoom.h"

namespace omvira {

using namespace EcoUi;

namespace {

constexpr Color Phosphor = Rgb(120, 255, 140);
constexpr Color Night{0.02f, 0.03f, 0.12f};
constexpr Color Alarm{1.0f, 0.4f, 0.35f};
constexpr Color WarnedDot{0.4f, 0.65f, 1.0f};
constexpr Color LitDot{1.0f, 0.85f, 0.3f};
constexpr Color DarkDot{0.3f, 0.3f, 0.3f};
constexpr Color DarkName{0.5f, 0.5f, 0.5f};

constexpr float HurrySeconds = 15.0f;

}  // namespace

void LightHunterGame::BuildInterface(const UIElementPtr& newLayer) {
    panels.emplace();
    panels->night = Overlay(newLayer, Night.WithAlpha(0.35f));
    BuildMeter(newLayer);
    BuildTimer(newLayer);

    panels->roomList = Box(newLayer, Colors::Black.WithAlpha(0.55f), 0, 10);
    Pin(panels->roomList, 16, 90);
    panels->roomList->style.borderWidth.left = 3;
    panels->roomList->style.borderColor = Rgb(255, 210, 80);
    Text(panels->roomList, "ROUND", 10, {1.0f, 0.82f, 0.32f}, Weight::Bold)->style.letterSpacing = 3;
    BuildRoomList();

    const UIElementPtr logoBox = Box(newLayer, Colors::Black.WithAlpha(0.6f), 0, 6);
    Pin(logoBox, -16, -150);
    Logos(logoBox, 22);
}

void LightHunterGame::BuildMeter(const UIElementPtr& newLayer) {
    const UIElementPtr meter = Box(newLayer, {0.02f, 0.02f, 0.02f, 0.92f}, 2, 12);
    Pin(meter, -16, 90);
    meter->style.borderWidth = 2;
    meter->style.borderColor = Color{0.3f, 0.3f, 0.3f};

    Text(meter, "SCHOOL METER", 9, {0.55f, 0.55f, 0.55f}, Weight::Normal)->style.letterSpacing = 3;
    panels->kwhLabel = Text(meter, "0000.00 kWh", 26, Phosphor, Weight::Bold);
    panels->kwhLabel->style.letterSpacing = 2;
    panels->costLabel = Text(meter, "€ 0.00", 14, {0.5f, 0.9f, 0.55f}, Weight::Normal);
}

void LightHunterGame::BuildTimer(const UIElementPtr& newLayer) {
    const UIElementPtr timer = Banner(newLayer, 86);
    // Both texts match the start of a round, 75 s left and 19 * 60 minutes since midnight, until
    // `RefreshTimer` replaces them.
    panels->timerLabel = Text(timer, "1:15", 44, Colors::White, Weight::Normal);
    panels->clockLabel = Text(timer, "19:00", 13, {0.7f, 0.75f, 0.9f}, Weight::Normal);
    panels->clockLabel->style.letterSpacing = 4;
    ShadeInAR(panels->clockLabel, Night);
}

void LightHunterGame::BuildRoomList() {
    // A reference, so its size falls as rows are removed. Stopping at 1 keeps the heading, which
    // is the first child.
    const std::vector<UIElementPtr>& headingAndRows = panels->roomList->Children();
    while (headingAndRows.size() > 1) headingAndRows.back()->RemoveFromParent();
    panels->roomRows.clear();

    for (const SchoolRoom* room : rooms) {
        const UIElementPtr row = Row(panels->roomList, Align::Center);
        row->style.margin.top = 5;
        const UIElementPtr dot = Box(row, Rgb(255, 235, 4), 2);
        dot->style.width = dot->style.height = 10;
        dot->style.margin.right = 8;
        panels->roomRows.push_back({dot, Text(row, room->RoomName(), 12, Colors::White, Weight::Normal)});
    }
}

void LightHunterGame::ResetRound() {
    rooms = CollectProps<SchoolRoom>();
    for (SchoolRoom* room : rooms) room->SetLights(true);
    kwh = 0.0f;
    penalty = 0.0f;
    warned.clear();
    // Without panels there are no rows to renew; `BuildInterface` makes them from `rooms` itself.
    if (panels) BuildRoomList();
    EnsureTorch();
}

void LightHunterGame::Tick(float deltaTime) {
    float litWatts = 0.0f;
    float emptyWatts = 0.0f;
    for (const SchoolRoom* room : rooms) {
        if (room->LightsOn()) litWatts += room->Watts();
        // Counts an empty room whether lit or not. On a win all of these are off, so this is the
        // load behind the yearly saving: four rooms of 640 W give 2560 * 9.5 / 1000 * 180, about
        // 4378 kWh.
        if (!room->Occupied()) emptyWatts += room->Watts();
    }
    // Occupied rooms burn energy too. One room of 640 W adds about 0.021 kWh in a real second,
    // which is two minutes of the night.
    kwh += NightShift::Kwh(litWatts, deltaTime);

    // Checked before the time, so darkening the last empty room still wins on the tick in which
    // the time runs out. Without any rooms this is false, and the round ends by the clock.
    if (AllEmptyRoomsOff()) {
        Finish(true, fmt::format("Every empty room is dark. Done every night, that saves about {} kWh a school year.",
                                 FormatGrouped(RoundToInt(NightShift::SavedPerYear(emptyWatts)))));
    } else if (RemainingSeconds() <= 0.0f) {
        Finish(false, "The caretaker locked up with lights still on. They will burn until morning.");
    }
}

Component* LightHunterGame::Pick(const Collider& collider) const {
    SchoolRoom* room = EcoProps::Of<SchoolRoom>(collider);
    // A dark room can't be picked, so a tap never turns lights back on. An occupied room stays lit
    // and can be tapped again.
    return room && room->LightsOn() ? room : nullptr;
}

void LightHunterGame::Tapped(Component& target, const Vector3&) {
    // The cast relies on the target coming from `Pick`, which returns nothing but rooms.
    auto& room = static_cast<SchoolRoom&>(target);
    if (room.Occupied()) {
        warned.insert(&room);
        // Added at every tap, although `warned` holds the room just once. The toast spells out the
        // 5 s, so it has to change along with `PenaltySeconds`.
        penalty += NightShift::PenaltySeconds;
        Toast("\"Hey! I'm still working here!\" (" + room.RoomName() + ", -5 s)");
    } else {
        room.SetLights(false);
        Toast(room.RoomName() + ": lights off.");
    }
}

void LightHunterGame::OnModuleDisabled() {
    ObjectUtility::SafeDestroy(torch);
    // `EnsureTorch` creates a torch only while this is null, so clearing it lets a later round
    // make a new one.
    torch = nullptr;
    EcoGameBase::OnModuleDisabled();
}

void LightHunterGame::EnsureTorch() {
    // Called at every reset, but a torch that exists is kept. None is made in AR or without a
    // camera.
    if (torch || !ViewCamera() || IsAR()) return;
    torch = &SceneObject::Create("Torch", &ViewCamera()->Object());
    Light& light = torch->AddComponent<Light>();
    light.type = LightType::Spot;
    light.spotAngle = 48.0f;
    light.range = 7.0f;
    light.intensity = 2.4f;
    light.color = {1.0f, 0.95f, 0.85f};
}

float LightHunterGame::RemainingSeconds() const {
    // After 40 s and two disturbed people, 75 - 40 - 10 leaves 25 s. The floor of 0 keeps a late
    // penalty from making it negative.
    return std::max(0.0f, NightShift::RoundSeconds - Elapsed() - penalty);
}

int LightHunterGame::EmptyRoomsLit() const {
    return static_cast<int>(
        std::ranges::count_if(rooms, [](const SchoolRoom* room) { return room->LightsOn() && !room->Occupied(); }));
}

void LightHunterGame::Refresh() {
    const bool isWon = State() == RoundState::Won;
    // Winning brightens the scene: more sun here, and a thinner night overlay below.
    SetSunlight({0.45f, 0.5f, 0.85f}, isWon ? 0.5f : 0.18f);
    SetFog(true, {0.03f, 0.04f, 0.1f}, 0.06f);
    if (!panels) return;

    panels->night->style.backgroundColor = Night.WithAlpha(isWon ? 0.15f : 0.38f);
    // Pads with zeros to seven characters, like the counter of a meter: 3.5 becomes "0003.50".
    panels->kwhLabel->SetText(fmt::format("{:0>7} kWh", FormatFixed(kwh, 2)));
    panels->costLabel->SetText(
        fmt::format("€ {}   ·   {} empty rooms lit", FormatFixed(kwh * NightShift::PricePerKwh, 2), EmptyRoomsLit()));
    RefreshTimer();
    for (std::size_t i = 0; i < rooms.size(); ++i) RefreshRoomRow(panels->roomRows[i], *rooms[i]);
}

void LightHunterGame::RefreshTimer() {
    // Rounded down, so 74.9 s reads "1:14", and "0:00" shows during the last second.
    const int seconds = FloorToInt(RemainingSeconds());
    panels->timerLabel->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    panels->timerLabel->style.color = RemainingSeconds() < HurrySeconds ? Alarm : Colors::White;
    // Penalties move the night's clock on as well: one of 5 s skips ten minutes.
    panels->clockLabel->SetText(NightShift::ClockAt(Elapsed() + penalty));
}

void LightHunterGame::RefreshRoomRow(const RoomRow& row, const SchoolRoom& room) const {
    const auto show = [&](const Color& dotColor, const char* note) {
        row.dot->style.backgroundColor = dotColor;
        row.name->SetText(room.RoomName() + note);
    };
    // Tested first because an occupied room stays lit, and the lit colour would otherwise hide the
    // warning.
    if (warned.contains(&room)) {
        show(WarnedDot, "  (someone here)");
    } else if (room.LightsOn()) {
        show(LitDot, "");
    } else {
        show(DarkDot, "  off");
    }
    row.name->style.color = room.LightsOn() ? Colors::White : DarkName;
}

}  // namespace omvira
