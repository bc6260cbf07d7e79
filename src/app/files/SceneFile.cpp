#include "app/files/SceneFile.h"

#include "app/Locations.h"
#include "app/files/AssetLibrary.h"
#include "app/files/ObjectBuilder.h"
#include "engine/core/FileError.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "omvira/core/config/ConfigValidator.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"

namespace app {
namespace {

constexpr Limits FogDensityLimits{0.0f, 100.0f};  ///< per metre

ar::ImageLibrary LibraryOfImageTargets(const omvira::OmviraConfig& config) {
    ar::ImageLibrary library;
    for (const auto& target : config.imageTargets) {
        if (target) library.images.push_back({target->ResolvedName(), target->widthMeters});
    }
    return library;
}

/// The configuration's checks are logged when the manager wakes, without places: each error of a field is also told
/// where that field stands in the file, as the file's other mistakes are.
void TellOfConfigErrors(JsonValue& configValue, const omvira::OmviraConfig& config) {
    JsonRecord record({configValue});
    for (const omvira::ConfigIssue& issue : omvira::ConfigValidator::Validate(&config)) {
        JsonValue* field = issue.field.empty() ? nullptr : record.Find(issue.field);
        if (issue.severity != omvira::IssueSeverity::Error || !field) continue;
        try {
            if (issue.entry < 0) field->Fail(issue.message);
            field->Entries().at(static_cast<std::size_t>(issue.entry)).Fail(issue.message);
        } catch (const FileError& placed) {
            Log::Error(placed.what());
        }
    }
}

}  // namespace

SceneFile::SceneFile(const std::string& path, AssetLibrary& assetLibrary, const Ports& ports)
    : config(std::make_shared<omvira::OmviraConfig>()),
      theme(std::make_shared<omvira::OmviraTheme>()),
      assets(assetLibrary) {
    const Scene trial(ports);
    assets.Define<const Prefab>([this](JsonValue& name) { return templates.AsPrefab(name); });

    // A misspelt key is told first, as it would otherwise show as the references that it leaves dangling.
    JsonRecord root({assets.Open(path, FileKinds::Scene)});
    for (const char* key : {"config", "theme", "hud", "environment", "templates", "objects"}) root.Find(key);
    for (const char* key : {"camera", "interaction", "scanner"}) {
        if (JsonValue* value = root.Find(key)) settings.emplace(key, *value);
    }
    root.RefuseUnknownKeys();

    if (JsonValue* value = root.Find("templates")) templates.Load(*value);
    root("config", *config);
    if (JsonValue* value = root.Find("config")) TellOfConfigErrors(*value, *config);
    if (!config->imageLibrary) config->imageLibrary = LibraryOfImageTargets(*config);

    assets.ReadRecord(Locations::Asset("theme.json"), FileKinds::Theme, *theme);
    if (JsonValue* value = root.Find("theme")) assets.ReadNamedRecord(*value, FileKinds::Theme, *theme);
    if (JsonValue* value = root.Find("hud")) {
        value->AsPath();
        hud = *value;
    }

    if (JsonValue* value = root.Find("environment")) {
        value->AsRecord([this](Fields& fields) { ListEnvironment(fields); });
    }
    if (JsonValue* value = root.Find("objects")) objects = *value;
}

void SceneFile::ListEnvironment(Fields& fields) {
    fields("ambient", environment.ambient);
    fields("background", background);
    if (AuthoredValue* fog = fields.Find("fog")) {
        environment.fog.enabled = true;
        fog->AsRecord([this](Fields& fogFields) {
            fogFields("color", environment.fog.color);
            fogFields("density", environment.fog.density, FogDensityLimits);
        });
    }
}

void SceneFile::ReadHud(Component& document) {
    if (hud) {
        assets.ReadNamedRecord(*hud, FileKinds::Hud, document);
    } else {
        assets.ReadRecord(Locations::Asset("hud.json"), FileKinds::Hud, document);
    }
}

void SceneFile::ReadSettings(std::string_view key, Component& component) {
    const auto record = settings.find(key);
    if (record != settings.end()) record->second.AsRecord([&](Fields& fields) { component.ListFields(fields); });
}

void SceneFile::CreateObjects() {
    if (objects) ObjectBuilder(templates).CreateAll(*objects);
}

}  // namespace app
