/*
 * Loads shipped scenes and lists the places and awkward values that the fuzz tests combine.
 */
#include "fuzz/SceneJson.h"

#include "app/Locations.h"

namespace fuzz {
namespace {

void AddPlaces(const Json& value, const Place& place, std::vector<Place>& places) {
    places.push_back(place);
    if (!value.is_structured()) return;
    // For a list, items() gives the index as key, so one loop serves lists and records.
    for (const auto& inner : value.items()) AddPlaces(inner.value(), place / inner.key(), places);
}

}  // namespace

Json ShippedScene(const std::string& name) {
    return app::JsonFile(app::Locations::SceneFile(name)).Root();
}

std::vector<Place> Places(const Json& json) {
    std::vector<Place> places;
    AddPlaces(json, Place(), places);
    return places;
}

const std::vector<Json>& HostileValues() {
    // Parsed once, then shared by all callers.
    static const auto values = Json::parse(R"([0, -1, 1e30, "", [], {}, null, true])").get<std::vector<Json>>();
    return values;
}

}  // namespace fuzz
