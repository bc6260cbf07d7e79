#include "app/files/ObjectScope.h"

#include "engine/scene/SceneObject.h"

namespace app {
namespace {

using Objects = std::vector<SceneObject*>;

Objects Named(std::string_view name, Objects candidates) {
    std::erase_if(candidates, [&](const SceneObject* object) { return object->Name() != name; });
    return candidates;
}

SceneObject* ParentWithin(const ObjectScope& scope, const SceneObject& object) {
    return &object == scope.templateRoot ? nullptr : object.Parent();
}

Objects Step(const ObjectScope& scope, SceneObject& from, std::string_view name) {
    if (name == ".") return {&from};
    if (name != "..") return Named(name, from.Children());
    SceneObject* parent = ParentWithin(scope, from);
    return parent ? Objects{parent} : Objects{};
}

Objects Nearest(const ObjectScope& scope, std::string_view name) {
    for (SceneObject* object = scope.owner; object; object = ParentWithin(scope, *object)) {
        if (Objects found = Step(scope, *object, name); !found.empty()) return found;
    }
    return scope.topLevel ? Named(name, *scope.topLevel) : Objects{};
}

}  // namespace

std::vector<SceneObject*> ObjectScope::Matches(std::string_view path) const {
    std::size_t slash = path.find('/');
    Objects found = Nearest(*this, path.substr(0, slash));
    while (slash != std::string_view::npos && found.size() == 1) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        found = Step(*this, *found.front(), path.substr(0, slash));
    }
    return found;
}

}  // namespace app
