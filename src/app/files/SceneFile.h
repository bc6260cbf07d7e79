#pragma once

#include <map>
#include <optional>

#include "app/files/TemplateSet.h"
#include "engine/device/Ports.h"
#include "engine/render/Environment.h"

namespace engine {
class UIDocument;
}  // namespace engine

namespace omvira {
struct OmviraConfig;
struct OmviraTheme;
}  // namespace omvira

namespace app {

/// What an author's scene file holds; docs/reference.md describes it. Every call throws a `FileError` for a mistake.
/// It outlives the scene that is built from it, whose prefabs go on reading from it.
class SceneFile {
public:
    /// Tries the templates out in a scene of its own, so none may exist yet.
    SceneFile(const std::string& path, AssetLibrary& assetLibrary, const Ports& ports);

    /// Fills the `UIDocument` from the scene's HUD file, or from the default one.
    /// Refuses a document that lacks an element that the HUD wires, at its elements.
    void ReadHud(UIDocument& document);
    /// Sets the fields of a component that the program adds itself, from the record "camera", "interaction" or
    /// "scanner".
    void ReadSettings(std::string_view key, Component& component);
    void CreateObjects();

    /// The errors of the configuration and the objects that have been logged at their places: the app runs with them
    /// in a window, but a check or a tour of the lesson does not pass.
    [[nodiscard]] int MistakesTold() const;

    std::shared_ptr<omvira::OmviraConfig> config;
    std::shared_ptr<omvira::OmviraTheme> theme;
    Environment environment;
    Color background{0.11f, 0.14f, 0.2f, 1.0f};

private:
    void ListEnvironment(Fields& fields);

    AssetLibrary& assets;
    TemplateSet templates;
    /// Names the HUD file in place of the default one. Its path is checked with the rest of the scene.
    std::optional<JsonValue> hud;
    std::map<std::string_view, JsonValue> settings;
    std::optional<JsonValue> objects;
    std::optional<JsonValue> configValue;
    int mistakesTold = 0;
};

}  // namespace app
