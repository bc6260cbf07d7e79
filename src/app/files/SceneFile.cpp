/*
 * Reads a scene file into the configuration, theme, environment and templates, and keeps the JSON
 * values whose turn comes later. The constructor does the reading in an order that matters, with a
 * temporary scene for trying the templates out. Afterwards `ReadHud`, `ReadSettings` and
 * `CreateObjects` apply the kept values to what the program has built by then. Mistakes either
 * throw or, where the app can run with them, are logged at their places, and the logged errors are
 * added up for `MistakesTold`.
 */
#include "app/files/SceneFile.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Locations.h"
#include "app/files/AssetLibrary.h"
#include "app/files/JsonValue.h"
#include "app/files/ObjectBuilder.h"
#include "app/files/PlacedLog.h"
#include "engine/core/FileError.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIDocument.h"
#include "omvira/core/config/ConfigValidator.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/hud/HudView.h"
#include "omvira/modules/route/RouteTracker.h"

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

/// The configuration's checks are logged when the manager wakes, without places: for a configuration of a file, its
/// errors are told here instead, where they stand in the file, as the file's other mistakes are. Returns how many.
int TellOfConfigErrors(JsonValue& configValue, const omvira::OmviraConfig& config) {
    JsonRecord record({configValue});
    int count = 0;
    for (const omvira::ConfigIssue& issue : omvira::ConfigValidator::Validate(&config)) {
        if (issue.severity != omvira::IssueSeverity::Error) continue;
        // An issue without a field, or with one that the file leaves out, is told at the
        // configuration as a whole.
        JsonValue* field = issue.field.empty() ? nullptr : record.Find(issue.field);
        LogAtPlace(LogLevel::Error, [&] {
            // Each `Fail` throws, so the lines below run only when the place above did not apply;
            // `field` is not null after this one. A negative entry means the whole field, and
            // entry 2 of "imageTargets" is the third target.
            if (!field) configValue.Fail(issue.message);
            if (issue.entry < 0) field->Fail(issue.message);
            field->Entries().at(static_cast<std::size_t>(issue.entry)).Fail(issue.message);
        });
        ++count;
    }
    return count;
}

/// Route stops count only where a `RouteTracker` counts them. Told at the first stop.
void TellOfUncountedStops(JsonValue& configValue, const omvira::OmviraConfig& config) {
    const auto& targets = config.imageTargets;
    const auto stop =
        std::ranges::find_if(targets, [](const auto& target) { return target && target->routeStop.IsStop(); });
    // An inactive tracker is enough. The search needs the scene's objects to exist, which is why
    // `CreateObjects` makes them before it calls this.
    if (stop == targets.end() || Scene::Current().Find<omvira::RouteTracker>(Lookup::IncludeInactive)) return;

    JsonRecord record({configValue});
    JsonValue* list = record.Find("imageTargets");
    if (!list) return;
    // The index comes from the configuration's list and is used on the file's, so both must hold
    // the same entries in the same order, null ones included.
    JsonValue entry = list->Entries().at(static_cast<std::size_t>(stop - targets.begin()));
    JsonRecord stopRecord({entry});
    JsonValue* place = stopRecord.Find("routeStop");
    LogAtPlace(LogLevel::Warning, [&] {
        (place ? *place : entry)
            .Fail(
                "a route stop, but no object has a RouteTracker to count the stops: add one to the components of "
                "an object in \"objects\"");
    });
}

}  // namespace

SceneFile::SceneFile(const std::string& path, AssetLibrary& assetLibrary, const Ports& ports)
    : config(std::make_shared<omvira::OmviraConfig>()),
      theme(std::make_shared<omvira::OmviraTheme>()),
      assets(assetLibrary) {
    // Takes up the objects that `TemplateSet::Load` builds for trial, and goes away with them when
    // the constructor ends.
    const Scene trial(ports);
    // Comes before the templates are loaded, since their trial builds may already read fields that
    // name a prefab. The function holds `this`, so it can be called only while this `SceneFile`
    // stands.
    assets.Define<const Prefab>([this](JsonValue& name) { return templates.AsPrefab(name); });

    // A misspelt key is told first, as it would otherwise show as the references that it leaves dangling.
    JsonRecord root({assets.Open(path, FileKinds::Scene)});
    // Looking a key up marks it as known, so every key that a scene may have must be asked for
    // before `RefuseUnknownKeys`.
    for (const char* key : {"config", "theme", "hud", "environment", "templates", "objects"}) root.Find(key);
    for (const char* key : {"camera", "interaction", "scanner"}) {
        // The map's keys are views of these literals, which last as long as the program.
        if (JsonValue* value = root.Find(key)) settings.emplace(key, *value);
    }
    root.RefuseUnknownKeys();

    // Comes before the records that may name a template as a prefab: while the set is empty, each
    // such name would be refused.
    if (JsonValue* value = root.Find("templates")) templates.Load(*value);
    root("config", *config);
    if (JsonValue* value = root.Find("config")) {
        configValue = *value;
        mistakesTold = TellOfConfigErrors(*value, *config);
    }
    // Waits for the configuration, whose image targets it lists, and leaves a library alone that
    // the configuration already has.
    if (!config->imageLibrary) config->imageLibrary = LibraryOfImageTargets(*config);

    // The default theme goes in first and the scene's own into the same object, so that what the
    // scene sets wins.
    assets.ReadRecord(Locations::Asset("theme.json"), FileKinds::Theme, *theme);
    if (JsonValue* value = root.Find("theme")) assets.ReadNamedRecord(*value, FileKinds::Theme, *theme);
    if (JsonValue* value = root.Find("hud")) {
        // Called only to refuse a wrong value now; the HUD file itself is not read until
        // `ReadHud`.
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
        // The key alone turns the fog on: an empty record leaves its colour and density at their
        // defaults.
        environment.fog.enabled = true;
        fog->AsRecord([this](Fields& fogFields) {
            fogFields("color", environment.fog.color);
            fogFields("density", environment.fog.density, FogDensityLimits);
        });
    }
}

void SceneFile::ReadHud(UIDocument& document) {
    // Without one of its elements the HUD stays off, and nothing on the screen would say why.
    struct Wired {
        UIDocument& document;
        void ListFields(Fields& fields) {
            // Fills the document first, as the check below looks through its elements. Checking
            // inside `ListFields` keeps the record at hand, so that the error can point at
            // "elements".
            document.ListFields(fields);
            if (const auto missing = omvira::HudView::FirstMissing(document.Root())) {
                dynamic_cast<JsonValue&>(fields.Get("elements"))
                    .Fail(fmt::format("expected every element that the HUD wires, as assets/hud.json holds them, and "
                                      "found no {}",
                                      *missing));
            }
        }
    } wired{document};
    if (hud) {
        assets.ReadNamedRecord(*hud, FileKinds::Hud, wired);
    } else {
        assets.ReadRecord(Locations::Asset("hud.json"), FileKinds::Hud, wired);
    }
}

void SceneFile::ReadSettings(std::string_view key, Component& component) {
    // Without a record in the file the component keeps the values it has.
    const auto record = settings.find(key);
    if (record != settings.end()) record->second.AsRecord([&](Fields& fields) { component.ListFields(fields); });
}

void SceneFile::CreateObjects() {
    if (objects) ObjectBuilder(templates).CreateAll(*objects);
    if (configValue) TellOfUncountedStops(*configValue, *config);
}

int SceneFile::MistakesTold() const {
    // The first count is settled in the constructor, but the second grows as builders log errors,
    // so the sum is complete only after `CreateObjects`.
    return mistakesTold + templates.mistakesTold;
}

}  // namespace app
