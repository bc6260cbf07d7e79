/*
 * Turns lines of a tour into actions on the simulated phone and the app around it. Each parser
 * reads its arguments from the `TourLine` at once and returns a function that a `TourPlayer` runs
 * later, so a mistake in the line shows before the step is played. Whether the app has the right
 * device is known only when the step runs, and is tested there.
 */
#include "app/tour/PhoneSteps.h"

#include <stdexcept>

#include "app/Application.h"
#include "app/Machine.h"
#include "app/tour/TourLine.h"
#include "app/tour/TourPlayer.h"
#include "ar/recorded/RecordedProvider.h"
#include "ar/simulated/SimulatedPhone.h"
#include "engine/scene/Scene.h"
#include "omvira/core/OmviraManager.h"

namespace app::PhoneSteps {
namespace {

constexpr Limits Meters{-1000.0f, 1000.0f};
constexpr Limits Pitches{-90.0f, 90.0f};
constexpr Limits ThermalStatuses{0.0f, ar::SimulatedAndroid::MaxThermalStatus};

ar::SimulatedPhone& PhoneOf(TourPlayer& player) {
    // The cast gives null for any other provider, and for none at all.
    auto* phone = dynamic_cast<ar::SimulatedPhone*>(player.App().Machine().arProvider.get());
    if (!phone) throw std::runtime_error("this step needs a simulated room (--ar ROOM)");
    return *phone;
}

Vector3 ReadVector(TourLine& line) {
    Vector3 vector;
    for (int axis = 0; axis < 3; ++axis) vector[axis] = line.Number("metres", Meters, Quantity::Length);
    return vector;
}

TourAction Tracking(TourLine& line) {
    return [isLost = line.Choice(Names("lost", "back")) == 0](TourPlayer& player) {
        PhoneOf(player).SetTrackingLost(isLost);
    };
}

TourAction Thermal(TourLine& line) {
    return [status = line.WholeNumber("a thermal status", ThermalStatuses)](TourPlayer& player) {
        if (!player.App().Options().IsMobile()) throw std::runtime_error("this step needs a phone (--ar or --phone)");
        player.App().Machine().android.SetThermalStatus(status);
    };
}

TourAction Pause(TourLine& line) {
    return [seconds = line.Seconds()](TourPlayer& player) {
        Scene& scene = player.App().Scene();
        scene.SetPaused(true);
        // Skipped between the two calls, so that the time passes while the scene is paused.
        scene.SkipTime(seconds);
        scene.SetPaused(false);
    };
}

TourAction Drift(TourLine& line) {
    line.ExpectNumbers(4, "x, y, z and yaw");
    // Read in a statement of its own, so that x, y and z are taken from the line before the yaw.
    const Vector3 offset = ReadVector(line);
    return [offset, yaw = line.Number("degrees", {}, Quantity::Angle)](TourPlayer& player) {
        PhoneOf(player).Drift(offset, yaw);
    };
}

}  // namespace

TourAction Move(TourLine& line) {
    line.ExpectNumbers(6, "x, y, z, yaw, pitch and seconds");
    // Braces evaluate their parts from left to right, which keeps the reads in the order of the
    // numbers on the line; the arguments of a plain function call have no such order.
    const ar::Stance to{ReadVector(line), line.Number("a yaw in degrees", {}, Quantity::Angle),
                        line.Number("a pitch in degrees", Pitches, Quantity::Angle)};
    return [to, seconds = line.Seconds()](TourPlayer& player) {
        ar::SimulatedPhone& phone = PhoneOf(player);
        // Taken when the step runs, so the move starts from wherever earlier steps have left the
        // phone. From yaw 0 to 90, `t` at 0.5 gives 45.
        const ar::Stance from = phone.Stance();
        player.RunFor(seconds, [&](float t) {
            phone.SetStance(
                {Lerp(from.position, to.position, t), Lerp(from.yaw, to.yaw, t), Lerp(from.pitch, to.pitch, t)});
        });
    };
}

TourAction Device(TourLine& line) {
    // The order must match the names below, as the index of the chosen name picks the parser.
    constexpr std::array Parsers{Tracking, Thermal, Pause, Drift};
    return
        [befall = Parsers.at(line.Choice(Names("tracking", "thermal", "pause", "drift")))(line)](TourPlayer& player) {
            befall(player);
            // Runs one frame, so that the app meets the change before the next step.
            player.RunFrame();
        };
}

void WaitForRecordingsEnd(TourPlayer& player) {
    const auto* recording = dynamic_cast<ar::RecordedProvider*>(player.App().Machine().arProvider.get());
    if (!recording) throw std::runtime_error("this step needs a recording (--ar FOLDER)");
    while (!recording->HasEnded()) {
        // Asked before every frame, as the mode may change on the way and the loop would then wait
        // for an end that does not come.
        if (player.App().Manager().Mode() == omvira::OmviraMode::Desktop) {
            throw std::runtime_error("the recording does not play in Desktop mode");
        }
        player.RunFrame();
    }
}

}  // namespace app::PhoneSteps
