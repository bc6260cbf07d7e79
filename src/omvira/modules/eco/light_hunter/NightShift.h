#pragma once

#include <string>

#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"
#include "omvira/modules/eco/TimeOfDay.h"

/// The rules of the light-hunter game.
namespace omvira::NightShift {

inline constexpr float RoundSeconds = 75.0f;
inline constexpr float PenaltySeconds = 5.0f;
inline constexpr int StartMinutes = 19 * 60;     ///< since midnight
inline constexpr float MinutesPerSecond = 2.0f;  ///< of the night, in a real second
inline constexpr float PricePerKwh = 0.25f;      ///< euros
inline constexpr float HoursLeftInNight = 9.5f;
inline constexpr float SchoolDays = 180.0f;

constexpr float Kwh(float watts, float realSeconds) {
    return MinutesPerSecond * realSeconds / 60.0f * watts / 1000.0f;
}

inline std::string ClockAt(float realSeconds) {
    return TimeOfDay(StartMinutes + FloorToInt(MinutesPerSecond * realSeconds));
}

/// In kWh, when that load is switched off on every school night.
constexpr float SavedPerYear(float wattsSwitchedOff) {
    return wattsSwitchedOff * HoursLeftInNight / 1000.0f * SchoolDays;
}

}  // namespace omvira::NightShift
