/*
 * Turns one scene text into another that is still JSON but odd in a few places. The constructor
 * learns from the shipped scenes and from the field lists in the code which keys a record may hold
 * and which values a key has had. TryMutate then parses a text, applies a few changes drawn from
 * its seed and writes it out again. Both tables are filed under the keys that KeyAt makes, so
 * learning and changing must name places alike.
 */
#include "fuzz/SceneMutator.h"

#include "app/Locations.h"
#include "app/files/ComponentCatalogue.h"
#include "engine/authoring/Fields.h"
#include "engine/scene/Scene.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/desktop/DesktopCameraController.h"

namespace fuzz {
namespace {

using namespace engine;

constexpr int MostChanges = 3;

/// The default limits, and what is almost nothing.
const std::vector<double> EdgeNumbers{0, 1, -1, 0.5, 2, 100, 1000, 100000, -100000, 1e-6, 1e-20, 1e-42};

/// Takes down the names of a field list, as a file that leaves them all out.
class FieldNames final : public Fields {
public:
    template <class Record>
    static std::vector<std::string> Of(Record&& record) {
        FieldNames fields;
        record.ListFields(fields);
        return fields.names;
    }

    // Answering null for each name lets ListFields go on to the next, so one pass collects them.
    AuthoredValue* Find(std::string_view name) override {
        names.emplace_back(name);
        return nullptr;
    }

    AuthoredValue& Get(std::string_view name) override { throw std::logic_error(std::string(name) + " is required"); }

private:
    std::vector<std::string> names;
};

template <class List>
const auto& AnyOf(const List& list, Random& random) {
    return list[random.Below(static_cast<int>(list.size()))];
}

// Entries of a list share one key: "/objects/3" gives "objects[]", and the whole scene gives "".
std::string KeyAt(const Json& scene, const Place& place) {
    if (place.empty()) return "";
    const Place parent = place.parent_pointer();
    return scene[parent].is_array() ? KeyAt(scene, parent) + "[]" : place.back();
}

Json EdgeNumber(Random& random) {
    const double number = AnyOf(EdgeNumbers, random);
    // Whole numbers are written as 1 and not as 1.0. Those in EdgeNumbers all fit an int.
    return number == std::floor(number) ? Json(static_cast<int>(number)) : Json(number);
}

/// An odd text, or a name from the scene, so that references lead to the wrong object, or to their own.
Json TextOf(const Json& scene, const std::vector<Place>& places, Random& random) {
    std::vector<Json> texts{"", " ", ".", "..", "../..", "{0} {", "<size=1e9%><b>\n</i>W"};
    for (const Place& place : places) {
        if (place.empty()) continue;
        if (place.back() == "name") texts.push_back(scene[place]);
        if (place.parent_pointer() == Place("/templates")) texts.emplace_back(place.back());
    }
    return AnyOf(texts, random);
}

void Shrink(Json& value, Random& random) {
    // An empty value has nothing to erase, and is left alone.
    if (!value.empty()) value.erase(std::next(value.begin(), random.Below(static_cast<int>(value.size()))));
}

bool IsVector(const Json& value) {
    return value.is_array() && !value.empty() && value.front().is_number();
}

}  // namespace

SceneMutator::SceneMutator() {
    // Comes first, because LearnFieldLists replaces what the scenes taught about the keys of
    // components, config and camera.
    LearnShippedScenes();
    LearnFieldLists();
}

void SceneMutator::LearnShippedScenes() {
    for (const std::string& name : app::Locations::ShippedScenes()) {
        const Json scene = ShippedScene(name);
        for (const Place& place : Places(scene)) {
            const std::string key = KeyAt(scene, place);
            // Repeats are kept, so a common value is drawn more often.
            valuesOf[key].push_back(scene[place]);
            if (!scene[place].is_object()) continue;
            for (const auto& member : scene[place].items()) keysWithin[key].push_back(member.key());
        }
    }
}

void SceneMutator::LearnFieldLists() {
    const Scene scene;
    keysWithin["config"] = FieldNames::Of(omvira::OmviraConfig());
    keysWithin["camera"] =
        FieldNames::Of(SceneObject::Create("Camera").AddComponent<omvira::DesktopCameraController>());
    // Drops the kinds counted in the scenes, so that each kind is listed once and is equally
    // likely.
    keysWithin["components"].clear();
    for (const app::ComponentKind& kind : app::ComponentCatalogue()) {
        keysWithin["components"].push_back(kind.name);
        keysWithin[kind.name] = FieldNames::Of(kind.findOrAdd(SceneObject::Create(kind.name)));
        keysWithin[kind.name].emplace_back("enabled");
        // Gives even a kind that no shipped scene uses a value to be added with.
        valuesOf[kind.name].push_back(Json::object());
    }
}

// The same text and seed give the same result. Comments in the text are lost, and text that is not
// JSON gives nothing.
std::optional<std::string> SceneMutator::TryMutate(std::string_view text, unsigned seed) const {
    Json scene = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (scene.is_discarded()) return std::nullopt;

    Random random(seed);
    for (int left = 1 + random.Below(MostChanges); left > 0; --left) Change(scene, random);
    return scene.dump();
}

void SceneMutator::Change(Json& scene, Random& random) const {
    // Key first, then place: else the thousands of coordinates would draw all the changes.
    const std::vector<Place> places = Places(scene);
    std::map<std::string, std::vector<Place>> placesByKey;
    for (const Place& place : places) placesByKey[KeyAt(scene, place)].push_back(place);
    // Never empty, since the whole scene is itself a place.
    const auto& [key, candidates] = *std::next(placesByKey.begin(), random.Below(static_cast<int>(placesByKey.size())));
    Json& value = scene[AnyOf(candidates, random)];

    if (random.Below(4) == 0) {
        // One change in four ignores the present type and may put in a value of another.
        value = ValueFor(key, random);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        value = EdgeNumber(random);
    } else if (IsVector(value)) {
        for (Json& number : value) number = EdgeNumber(random);
    } else if (!value.is_structured()) {
        // Null ends up here as well as texts.
        value = TextOf(scene, places, random);
    } else if (random.Below(3) == 0) {
        Shrink(value, random);
    } else {
        Grow(value, key, random);
    }
}

void SceneMutator::Grow(Json& value, const std::string& key, Random& random) const {
    if (value.is_array()) {
        const bool repeats = !value.empty() && random.Below(2) == 0;
        // The entry is copied before push_back, which may move the list's storage.
        value.push_back(repeats ? Json(AnyOf(value, random)) : ValueFor(key + "[]", random));
        return;
    }
    // The key of a template is its name, which says nothing of what it may hold.
    const std::string& added = AnyOf(keysWithin.at(keysWithin.contains(key) ? key : "children[]"), random);
    // A key that the record already has is overwritten, so growing may also replace.
    value[added] = ValueFor(added, random);
}

Json SceneMutator::ValueFor(const std::string& key, Random& random) const {
    const auto seen = valuesOf.find(key);
    // A known key gets a seen value four times in five; an unknown key goes straight to the odd
    // ones.
    if (seen != valuesOf.end() && random.Below(5) > 0) return AnyOf(seen->second, random);
    return random.Below(2) == 0 ? EdgeNumber(random) : AnyOf(HostileValues(), random);
}

}  // namespace fuzz
