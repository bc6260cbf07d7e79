#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "engine/math/Color.h"
#include "omvira/Prelude.h"

namespace omvira {

/// What stands on a plot, and which tool is chosen.
enum class CityBuild { None, Tree, BikeLane, BusStop };

/// The rules of the clean-air game. Fine dust (PM2.5) is in µg/m³, money in thousands of euros.
namespace CityPlan {

inline constexpr float StartPm = 68.0f;
inline constexpr float TargetPm = 20.0f;
inline constexpr float LowestPm = 6.0f;
inline constexpr int StartBudget = 120;

inline constexpr std::array Builds{CityBuild::Tree, CityBuild::BikeLane, CityBuild::BusStop};

/// The bands of air quality, cleanest first.
inline constexpr std::array<std::string_view, 6> BandNames{"Good", "Fair",      "Moderate",
                                                           "Poor", "Very poor", "Extremely poor"};
inline constexpr std::array BandTops{10.0f, 20.0f, 25.0f, 50.0f, 75.0f, std::numeric_limits<float>::max()};
inline constexpr std::array BandColors{ToColor({80, 240, 230}), ToColor({80, 204, 170}), ToColor({240, 230, 65}),
                                       ToColor({255, 80, 80}),  ToColor({150, 0, 50}),   ToColor({125, 33, 129})};

/// An index into the three lists above.
std::size_t Band(float pm);

std::string_view Name(CityBuild build);
int Cost(CityBuild build);
/// By how much it lowers the dust. Only a tree helps away from the road.
float Effect(CityBuild build, bool roadside);
int CarsRemoved(CityBuild build);

}  // namespace CityPlan
}  // namespace omvira
