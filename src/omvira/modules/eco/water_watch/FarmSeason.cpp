/*
 * Holds the season's fixed forecast and the tables that turn weather, moisture and watering into
 * numbers. It keeps no state, so each season runs through the same weather.
 */
#include "omvira/modules/eco/water_watch/FarmSeason.h"

#include <algorithm>
#include <array>

namespace omvira::FarmSeason {
namespace {

using enum Weather;

constexpr std::array<Weather, Days> Forecast{
    Sunny, Sunny, Hot,  Mild,  Sunny, Rain,  Mild, Sunny, Hot,   Hot,    //
    Sunny, Mild,  Rain, Sunny, Hot,   Hot,   Hot,  Sunny, Mild,  Sunny,  //
    Rain,  Sunny, Hot,  Sunny, Mild,  Sunny, Hot,  Hot,   Sunny, Mild,
};

constexpr float ParchedBelow = 15.0f;
constexpr float FloodRunOff = 15.0f;  ///< litres, however dry the field

}  // namespace

Weather WeatherOn(int day) {
    // The clamp matters after the last day, when the game's day counter equals `Days`, one past
    // the end of the table.
    return Forecast[static_cast<std::size_t>(std::clamp(day, 0, Days - 1))];
}

int Temperature(Weather weather) {
    switch (weather) {
        case Sunny: return 31;
        case Hot: return 37;
        case Rain: return 21;
        default: return 26;
    }
}

float Evaporation(Weather weather) {
    switch (weather) {
        case Sunny: return 15.0f;
        case Hot: return 22.0f;
        case Rain: return -28.0f;
        default: return 9.0f;
    }
}

float RainToTank(Weather weather) {
    return weather == Rain ? 140.0f : 0.0f;
}

float HealthChange(float moisture) {
    // Tested from the driest up, so each limit belongs to the milder case: exactly 15 costs 6
    // points, and exactly 30 gains 4.
    if (moisture < ParchedBelow) return -14.0f;
    if (moisture < DryBelow) return -6.0f;
    return moisture > WetAbove ? -5.0f : 4.0f;
}

float Waste(float moistureBefore, bool flood) {
    const float overflow = std::max(0.0f, moistureBefore + AddedMoisture(flood) - MaxPoints);
    // Turns surplus points back into litres. Drip on a field at 90 overflows by 8 points, and 20 /
    // 18 * 8 is about 8.9 L.
    return (flood ? FloodRunOff : 0.0f) + Litres(flood) / AddedMoisture(flood) * overflow;
}

std::string_view Grade(float health) {
    if (health >= 80.0f) return "A";
    if (health >= 60.0f) return "B";
    return health >= 40.0f ? "C" : "–";
}

}  // namespace omvira::FarmSeason
