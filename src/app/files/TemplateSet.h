#pragma once

#include <map>
#include <optional>

#include "app/files/JsonValue.h"
#include "app/files/Look.h"

namespace app {

/// The templates of a scene file, and what all objects that are built from that file share.
class TemplateSet {
public:
    static constexpr std::size_t MaxNesting = 24;
    /// A template counts once, and again for each field that names it as a prefab.
    static constexpr int MaxObjectsInAll = 100000;

    TemplateSet() = default;
    TemplateSet(const TemplateSet&) = delete;
    TemplateSet& operator=(const TemplateSet&) = delete;

    /// Takes the record of all templates and builds each once, so that none can fail when it is used later.
    /// The trial objects stay behind in the current scene.
    void Load(JsonValue& templates);

    /// The description of the template that a value names.
    const JsonValue& Description(JsonValue& name);

    /// The same as a prefab, which works for as long as this set stands.
    PrefabPtr AsPrefab(JsonValue& name);

    LookMaterials materials;
    /// The errors that the builders have logged at their places: mistakes that a window runs with, and a check does
    /// not pass.
    int mistakesTold = 0;

private:
    struct Template {
        JsonValue description;
        PrefabPtr prefab;
        std::optional<int> objectCount;  ///< known once it has been checked
    };

    Template& Named(JsonValue& name);
    /// Names the templates there are, and the one that the name seems a slip for.
    [[noreturn]] void RefuseUnknown(const JsonValue& name, const std::string& written) const;
    void Check(Template& entry);
    void CountUse(const Template& entry, const JsonValue& place);

    std::map<std::string, Template> byName;
    std::vector<const Template*> beingChecked;
    int objectsInAll = 0;
};

}  // namespace app
