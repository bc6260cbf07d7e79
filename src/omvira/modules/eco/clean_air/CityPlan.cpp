/*
 * Answers questions about the game's rules from one table, TermsOf, so that the price, the effect
 * and the name of a build stay together.
 */
#include "omvira/modules/eco/clean_air/CityPlan.h"

namespace omvira::CityPlan {
namespace {

struct Terms {
    std::string_view name;
    int cost = 0;
    float roadsideEffect = 0.0f;
    float backPlotEffect = 0.0f;
    int carsRemoved = 0;
};

// Terms left out stay 0. A bike lane thus has no effect on a back plot, which the game takes as a
// refusal.
Terms TermsOf(CityBuild build) {
    switch (build) {
        case CityBuild::Tree: return {.name = "Tree", .cost = 10, .roadsideEffect = 7.0f, .backPlotEffect = 4.0f};
        case CityBuild::BikeLane: return {.name = "Bike lane", .cost = 20, .roadsideEffect = 9.0f, .carsRemoved = 1};
        case CityBuild::BusStop: return {.name = "Bus stop", .cost = 30, .roadsideEffect = 15.0f, .carsRemoved = 2};
        default: return {};
    }
}

}  // namespace

// A top belongs to its own band: 20 gives 1, Fair, and 68 gives 4, Very poor. The size check keeps
// the index within the lists.
std::size_t Band(float pm) {
    std::size_t band = 0;
    while (band + 1 < BandTops.size() && pm > BandTops[band]) ++band;
    return band;
}

std::string_view Name(CityBuild build) {
    return TermsOf(build).name;
}

int Cost(CityBuild build) {
    return TermsOf(build).cost;
}

float Effect(CityBuild build, bool roadside) {
    return roadside ? TermsOf(build).roadsideEffect : TermsOf(build).backPlotEffect;
}

int CarsRemoved(CityBuild build) {
    return TermsOf(build).carsRemoved;
}

}  // namespace omvira::CityPlan
