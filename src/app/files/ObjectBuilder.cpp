#include "app/files/ObjectBuilder.h"

#include <unordered_map>

#include <fmt/core.h>

#include "app/files/ComponentCatalogue.h"
#include "app/files/EngineAssets.h"
#include "app/files/JsonLayout.h"
#include "app/files/PlacedLog.h"
#include "app/files/SlipNote.h"
#include "app/files/TemplateSet.h"
#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Prefab.h"
#include "omvira/modules/OmviraModule.h"
#include "omvira/modules/PlacedModule.h"
#include "omvira/modules/route/RouteTracker.h"

namespace app {
namespace {

// Each level of objects takes two of the file, a record and its list of children, and the deepest fields of the
// components some more: the file's limit must not refuse what this one allows.
static_assert(JsonFile::MaxNesting >= 2 * ObjectBuilder::MaxDepth + 16);
static_assert(JsonLayout::MaxObjectLevels == ObjectBuilder::MaxDepth);

constexpr const char* DefaultName = "Object";
/// A scale of 0 leaves nothing to see or tap.
constexpr const char* NonZeroScale = "a scale other than 0 (1 keeps the size, 0.5 halves it)";

/// The layers that describe one child or component.
struct Part {
    std::string name;
    std::vector<JsonValue> layers;
};

/// The parts of layers that lie over each other: a part lies over the first one of its name in the layers below.
class LayeredParts {
public:
    /// Before each layer, so that the parts of the one before can be lain over.
    void BeginLayer() {
        for (; named < parts.size(); ++named) {
            if (!parts[named].name.empty()) byName.emplace(parts[named].name, named);
        }
    }

    /// Lays the value over the part of that name in the layers below, or else begins a new part with it.
    void Add(const std::string& name, const JsonValue& value) {
        if (const auto lower = byName.find(name); lower != byName.end()) {
            return parts[lower->second].layers.push_back(value);
        }
        parts.push_back({name, {value}});
    }

    [[nodiscard]] const std::vector<Part>& All() const { return parts; }

private:
    std::vector<Part> parts;
    /// Those of the layers below, which a large record would make slow to search one by one.
    std::unordered_map<std::string, std::size_t> byName;
    std::size_t named = 0;
};

/// Empty when the description gives none.
std::string WrittenName(const JsonValue& description) {
    std::string name;
    JsonRecord({description})("name", name);
    return name;
}

const ComponentKind& KindOf(const Part& component) {
    std::vector<std::string_view> names;
    for (const ComponentKind& kind : ComponentCatalogue()) {
        if (kind.name == component.name) return kind;
        names.push_back(kind.name);
    }
    component.layers.front().FailAtKey("unknown component" + SlipNote(component.name, names) + "; expected one of " +
                                       QuotedList(names));
}

void ReadName(SceneObject& object, JsonRecord& record) {
    JsonValue* name = record.Find("name");
    JsonValue* templateName = record.Find("template");
    if (name || (templateName && object.Name() == DefaultName)) object.SetName((name ? name : templateName)->AsText());
}

void ReadTransform(SceneObject& object, JsonRecord& record) {
    Vector3 position;
    Vector3 rotation;
    record("position", position);
    record("rotation", rotation);
    object.SetLocalPose({position, Euler(rotation)});

    Vector3 scale(1.0f);
    JsonValue* value = record.Find("scale");
    if (value && value->IsText()) value->RefuseNumber("a number or a list of 3 numbers");
    if (value && value->IsNumber()) {
        scale *= value->AsFloat({});
        if (scale.x == 0.0f) value->Refuse(NonZeroScale);
    } else if (value) {
        Fields::Read(*value, scale, {});
        for (int axis = 0; axis < 3; ++axis) {
            if (scale[axis] == 0.0f) value->Entries()[axis].Refuse(NonZeroScale);
        }
    }
    object.SetLocalScale(scale);
}

}  // namespace

void ObjectBuilder::CreateAll(JsonValue& list) {
    list.scope.topLevel = &topLevel;
    for (const JsonValue& description : list.Entries()) {
        topLevel.push_back(&SceneObject::Create(DefaultName));
        Build(*topLevel.back(), {description}, {});
    }
    ReadComponents();
}

void ObjectBuilder::Fill(SceneObject& root, JsonValue description) {
    description.scope.templateRoot = &root;
    Build(root, {description}, {});
    ReadComponents();
}

void ObjectBuilder::Build(SceneObject& object, const Layers& ownLayers, Inherited inherited) {
    if (++objectCount > MaxObjects) ownLayers.back().Fail(fmt::format("expected at most {} objects", MaxObjects));
    if (++inherited.depth > MaxDepth) {
        ownLayers.back().Fail(fmt::format("expected at most {} levels of objects", MaxDepth));
    }

    JsonRecord record(WithTemplates(object, ownLayers));
    ReadName(object, record);
    ReadTransform(object, record);

    // The root of a prefab comes inactive, and stays so until it is whole.
    bool isActive = true;
    record("active", isActive);
    if (!isActive) object.SetActive(false);

    inherited.look.ListFields(record);
    record("collider", inherited.collider);
    AddShape(object, record, inherited);
    AddComponents(object, record);
    AddChildren(object, record, inherited);
    record.RefuseUnknownKeys();
}

ObjectBuilder::Layers ObjectBuilder::WithTemplates(SceneObject& object, const Layers& ownLayers) {
    Layers layers = ownLayers;
    JsonRecord lowest(layers);
    while (JsonValue* name = lowest.Find("template")) {
        if (layers.size() > TemplateSet::MaxNesting) {
            name->Fail(fmt::format("expected at most {} templates within each other", TemplateSet::MaxNesting));
        }
        layers.insert(layers.begin(), templates.Description(*name))->scope.templateRoot = &object;
        lowest = JsonRecord({layers.front()});
    }
    for (JsonValue& layer : layers) layer.scope.owner = &object;
    return layers;
}

void ObjectBuilder::AddShape(SceneObject& object, JsonRecord& record, const Inherited& inherited) {
    std::optional<Primitive> primitive;
    std::shared_ptr<ModelAsset> model;
    record("primitive", primitive);
    record("model", model);
    if (primitive && model) record.Get("model").Fail("expected a primitive or a model, not both");

    if (model) {
        // Counted before they are made, since a scene of too many objects takes time in their square to make.
        objectCount += model->nodeCount;
        if (objectCount > MaxObjects) {
            record.Get("model").Fail(
                fmt::format("expected at most {} objects, the nodes of models included, but this model's {} nodes "
                            "make {}",
                            MaxObjects, model->nodeCount, objectCount));
        }
        model->prefab->build(object);
    }
    if (!primitive) return;

    const MaterialPtr material = templates.materials.For(inherited.look);
    if (inherited.collider) {
        AddPrimitive(object, *primitive, material);
    } else {
        object.AddComponent<MeshRenderer>(PrimitiveMesh(*primitive), material);
    }
}

void ObjectBuilder::AddComponents(SceneObject& object, JsonRecord& record) {
    LayeredParts components;
    for (JsonValue& layer : record.FindAll("components")) {
        components.BeginLayer();
        for (const JsonValue& member : layer.Members()) components.Add(member.Key(), member);
    }
    for (const Part& part : components.All()) {
        Component& component = KindOf(part).findOrAdd(object);
        if (dynamic_cast<omvira::OmviraModule*>(&component) && ++moduleCount > MaxModules) {
            part.layers.back().Fail(fmt::format("expected at most {} modules and placements", MaxModules));
        }
        unread.push_back({&component, part.layers});
    }
}

void ObjectBuilder::AddChildren(SceneObject& object, JsonRecord& record, const Inherited& inherited) {
    LayeredParts children;
    for (JsonValue& layer : record.FindAll("children")) {
        children.BeginLayer();
        for (const JsonValue& entry : layer.Entries()) children.Add(WrittenName(entry), entry);
    }
    for (const Part& child : children.All()) Build(SceneObject::Create(DefaultName, &object), child.layers, inherited);
}

void ObjectBuilder::ReadComponents() {
    // Modules come last, so that a step that plays an animator, say, can check what that animator has been given.
    std::stable_partition(unread.begin(), unread.end(), [](const UnreadComponent& entry) {
        return !dynamic_cast<omvira::OmviraModule*>(entry.component);
    });
    for (const auto& [component, layers] : unread) {
        JsonRecord record(layers);
        component->ListFields(record);
        bool isEnabled = component->Enabled();
        record("enabled", isEnabled);
        record.RefuseUnknownKeys();
        component->SetEnabled(isEnabled);
        CheckModule(*component, layers.back());
    }
}

/// What a module would log as it wakes is told here at its place, once.
void ObjectBuilder::CheckModule(Component& component, const JsonValue& place) {
    if (auto* module = dynamic_cast<omvira::PlacedModule*>(&component)) {
        if (const std::optional<std::string> missing = module->MissingPlacement()) {
            LogAtPlace(LogLevel::Error, [&] { place.FailAtKey(*missing); });
            module->SetMissingPlacementTold();
            ++templates.mistakesTold;
        }
    }
    if (!dynamic_cast<omvira::RouteTracker*>(&component)) return;
    if (hasRouteTracker) {
        LogAtPlace(LogLevel::Warning, [&] {
            place.FailAtKey(
                "a second RouteTracker: each counts the same stops and shows its own line, so one is enough");
        });
    }
    hasRouteTracker = true;
}

int CountDescendants(const SceneObject& object) {
    int count = 0;
    for (const SceneObject* child : object.Children()) count += 1 + CountDescendants(*child);
    return count;
}

}  // namespace app
