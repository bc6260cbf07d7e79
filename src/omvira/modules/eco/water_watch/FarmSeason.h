#pragma once

#include <string_view>

#include "engine/core/EnumNames.h"

namespace omvira {

enum class Weather { Mild, Sunny, Hot, Rain };
constexpr auto NamesOf(Weather) {
    return engine::Names("Mild", "Sunny", "Hot", "Rain");
}

/// The rules of the water-watch game. Moisture and health are points from 0 to 100.
namespace FarmSeason {

inline constexpr int Days = 30;
inline constexpr float SecondsPerDay = 3.0f;
inline constexpr float TankSize = 400.0f;  ///< litres

inline constexpr float DripLitres = 20.0f;
inline constexpr float DripMoisture = 18.0f;
inline constexpr float FloodLitres = 60.0f;
inline constexpr float FloodMoisture = 42.0f;

inline constexpr float MaxPoints = 100.0f;
/// Crops thrive between these two moistures.
inline constexpr float DryBelow = 30.0f;
inline constexpr float WetAbove = 92.0f;

/// Average healths: the season ends early at the first, and is won from the second on.
inline constexpr float DriedUpHealth = 1.0f;
inline constexpr float WinningHealth = 60.0f;

/// What one watering takes from the tank, and gives to the soil.
constexpr float Litres(bool flood) {
    return flood ? FloodLitres : DripLitres;
}
constexpr float AddedMoisture(bool flood) {
    return flood ? FloodMoisture : DripMoisture;
}

/// Days count from 0; those outside the season have the weather of its nearest day.
Weather WeatherOn(int day);

/// °C.
int Temperature(Weather weather);
/// Moisture lost in a day; negative when it rains.
float Evaporation(Weather weather);
/// Litres a day.
float RainToTank(Weather weather);

/// For a day that ends with that moisture.
float HealthChange(float moisture);
/// The litres of one watering that run off.
float Waste(float moistureBefore, bool flood);
std::string_view Grade(float health);

}  // namespace FarmSeason
}  // namespace omvira
