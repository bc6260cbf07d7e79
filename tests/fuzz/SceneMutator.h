#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/math/Random.h"
#include "fuzz/SceneJson.h"

namespace fuzz {

/// Changes a scene file value by value, so that most of what it makes gets past the parser and much of it loads.
class SceneMutator {
public:
    /// Learns its words from the shipped scenes, and from the field lists of the configuration and the components.
    SceneMutator();

    /// The text with a few changes, which the seed decides. None for a text that is no JSON.
    [[nodiscard]] std::optional<std::string> TryMutate(std::string_view text, unsigned seed) const;

private:
    void LearnShippedScenes();
    void LearnFieldLists();

    void Change(Json& scene, engine::Random& random) const;
    void Grow(Json& value, const std::string& key, engine::Random& random) const;
    [[nodiscard]] Json ValueFor(const std::string& key, engine::Random& random) const;

    /// For each key, the values seen under it and the keys seen within those. A list's entries count as "key[]".
    std::map<std::string, std::vector<Json>> valuesOf;
    std::map<std::string, std::vector<std::string>> keysWithin;
};

}  // namespace fuzz
