#include "app/files/TemplateSet.h"

#include <fmt/core.h>

#include "app/files/ObjectBuilder.h"
#include "engine/scene/Prefab.h"

namespace app {

void TemplateSet::Load(JsonValue& templates) {
    for (const JsonValue& description : templates.Members()) {
        const auto build = [this, description](SceneObject& root) { ObjectBuilder(*this).Fill(root, description); };
        byName.emplace(description.Key(),
                       Template{description, std::make_shared<Prefab>(Prefab{description.Key(), build})});
    }
    for (auto& [name, entry] : byName) Check(entry);
}

const JsonValue& TemplateSet::Description(JsonValue& name) {
    return Named(name).description;
}

PrefabPtr TemplateSet::AsPrefab(JsonValue& name) {
    const Template& entry = Named(name);
    CountUse(entry, name);
    return entry.prefab;
}

TemplateSet::Template& TemplateSet::Named(JsonValue& name) {
    const auto found = byName.find(name.AsText());
    if (found == byName.end()) name.Refuse("the name of a template");

    Template& entry = found->second;
    if (std::count(beingChecked.begin(), beingChecked.end(), &entry) > 0) {
        name.Refuse("a template that does not contain itself");
    }
    Check(entry);
    return entry;
}

void TemplateSet::Check(Template& entry) {
    if (entry.objectCount) return;
    if (beingChecked.size() == MaxNesting) {
        entry.description.Fail(fmt::format("expected at most {} templates within each other", MaxNesting));
    }

    beingChecked.push_back(&entry);
    entry.objectCount = 1 + CountDescendants(entry.prefab->InstantiateInactive(nullptr));
    beingChecked.pop_back();
    CountUse(entry, entry.description);
}

void TemplateSet::CountUse(const Template& entry, const JsonValue& place) {
    objectsInAll += *entry.objectCount;
    if (objectsInAll > MaxObjectsInAll) {
        place.Fail(fmt::format("expected at most {} objects in all templates and prefabs", MaxObjectsInAll));
    }
}

}  // namespace app
