/*
 * Keeps a scene file's templates by name and proves each by building it once. `Load` enters them
 * all and then runs `Check` on each, whose trial build may come back through `Named` for a
 * template inside it. `beingChecked` is the stack of those unfinished builds, which reveals cycles
 * and limits the nesting, while `objectsInAll` adds up the objects against a limit.
 */
#include "app/files/TemplateSet.h"

#include <fmt/core.h>

#include "app/files/ObjectBuilder.h"
#include "app/files/SlipNote.h"
#include "engine/core/Strings.h"
#include "engine/scene/Prefab.h"

namespace app {

void TemplateSet::Load(JsonValue& templates) {
    for (const JsonValue& description : templates.Members()) {
        // Holds `this` and its own copy of the description, so the prefab can build again later,
        // but only while the set stands.
        const auto build = [this, description](SceneObject& root) { ObjectBuilder(*this).Fill(root, description); };
        byName.emplace(description.Key(),
                       Template{description, std::make_shared<Prefab>(Prefab{description.Key(), build})});
    }
    // Starts once all are entered, so that a template can name one that is written after it.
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
    const std::string written = name.AsText();
    const auto found = byName.find(written);
    if (found == byName.end()) RefuseUnknown(name, written);

    Template& entry = found->second;
    // Comes before `Check`, which would start to build the unfinished template again. If A holds B
    // and B holds A, the stack is A, B when A is named again, and that name is refused.
    if (std::count(beingChecked.begin(), beingChecked.end(), &entry) > 0) {
        name.Refuse("a template that does not contain itself");
    }
    Check(entry);
    return entry;
}

void TemplateSet::RefuseUnknown(const JsonValue& name, const std::string& written) const {
    if (byName.empty()) {
        name.Fail(
            fmt::format(R"(expected the name of a template, found "{}"; the file has no "templates")", Shown(written)));
    }
    std::vector<std::string_view> names;
    names.reserve(byName.size());
    for (const auto& [templateName, entry] : byName) names.push_back(templateName);
    name.Fail(fmt::format(R"(expected the name of a template, found "{}"{}; the templates are {})", Shown(written),
                          SlipNote(written, names), ShortList(names)));
}

void TemplateSet::Check(Template& entry) {
    // A known count means that the trial is done, so templates used in many places are still tried
    // once.
    if (entry.objectCount) return;
    if (beingChecked.size() == MaxNesting) {
        entry.description.Fail(fmt::format("expected at most {} templates within each other", MaxNesting));
    }

    beingChecked.push_back(&entry);
    // The 1 is the root itself: a root with 4 descendants counts 5.
    entry.objectCount = 1 + CountDescendants(entry.prefab->InstantiateInactive(nullptr));
    beingChecked.pop_back();
    CountUse(entry, entry.description);
}

void TemplateSet::CountUse(const Template& entry, const JsonValue& place) {
    // The count must be known by now; `Named` sees to that for `AsPrefab`. A template of 5 objects
    // that two fields name as a prefab adds 15 in all.
    objectsInAll += *entry.objectCount;
    if (objectsInAll > MaxObjectsInAll) {
        place.Fail(fmt::format("expected at most {} objects in all templates and prefabs", MaxObjectsInAll));
    }
}

}  // namespace app
