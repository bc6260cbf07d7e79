#pragma once

#include "app/files/JsonRecord.h"
#include "app/files/Look.h"

namespace app {

class TemplateSet;

/// Turns descriptions of objects into objects, once. Throws a `FileError`.
///
/// An object is described by layers: its templates, outermost last, and then its own record. The fields of its
/// components are read when all objects stand, so that a path can name one that comes later in the file.
class ObjectBuilder {
public:
    static constexpr int MaxObjects = 20000;
    static constexpr int MaxDepth = 32;
    static constexpr int MaxModules = 32;  ///< each builds a HUD, and may build a navigation mesh

    explicit ObjectBuilder(TemplateSet& templateSet) : templates(templateSet) {}

    /// Makes root objects of a list of descriptions.
    void CreateAll(JsonValue& list);

    /// Makes an empty object an instance of a template.
    void Fill(SceneObject& root, JsonValue description);

private:
    using Layers = std::vector<JsonValue>;

    /// What an object hands down to those under it.
    struct Inherited {
        Look look;
        bool collider = true;
        int depth = 0;
    };

    struct UnreadComponent {
        Component* component;
        Layers layers;
    };

    void Build(SceneObject& object, const Layers& ownLayers, Inherited inherited);
    Layers WithTemplates(SceneObject& object, const Layers& ownLayers);
    void AddShape(SceneObject& object, JsonRecord& record, const Inherited& inherited);
    void AddComponents(SceneObject& object, JsonRecord& record);
    void AddChildren(SceneObject& object, JsonRecord& record, const Inherited& inherited);
    void ReadComponents();
    void CheckModule(Component& component, const JsonValue& place);

    TemplateSet& templates;
    std::vector<SceneObject*> topLevel;
    std::vector<UnreadComponent> unread;
    int objectCount = 0;
    int moduleCount = 0;
    bool hasRouteTracker = false;
};

int CountDescendants(const SceneObject& object);

}  // namespace app
