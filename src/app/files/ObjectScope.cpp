/*
 * Turns slash-separated paths into scene objects, as seen from the scope's owner. `Walk` takes a
 * path step by step: `Nearest` finds the first name by climbing from the owner, and `Step` goes on
 * from the one object that the step before it found. `Matches` and `SpeltAs` hand different name
 * tests to `Walk`, while `NamesAt` walks all but the last name to list what could stand there.
 * Nothing is kept between calls.
 */
#include "app/files/ObjectScope.h"

#include <unordered_set>

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

namespace app {
namespace {

using Objects = std::vector<SceneObject*>;

/// How a step of a path compares its name with an object's: exactly, or with capitals as small letters.
using NameTest = bool (*)(std::string_view written, std::string_view name);

bool SameName(std::string_view written, std::string_view name) {
    return written == name;
}

bool SameButForCapitals(std::string_view written, std::string_view name) {
    return EditDistance(written, name, 0) == 0;
}

// Takes the candidates by value, so that erasing the misfits leaves an object's own children as
// they were.
Objects Named(std::string_view name, Objects candidates, NameTest fits) {
    std::erase_if(candidates, [&](const SceneObject* object) { return !fits(name, object->Name()); });
    return candidates;
}

// The climb ends at the template's root even if that object has a parent; with no such root it
// goes on to the top.
SceneObject* ParentWithin(const ObjectScope& scope, const SceneObject& object) {
    return &object == scope.templateRoot ? nullptr : object.Parent();
}

Objects Step(const ObjectScope& scope, SceneObject& from, std::string_view name, NameTest fits) {
    if (name == ".") return {&from};
    if (name != "..") return Named(name, from.Children(), fits);
    SceneObject* parent = ParentWithin(scope, from);
    return parent ? Objects{parent} : Objects{};
}

Objects Nearest(const ObjectScope& scope, std::string_view name, NameTest fits) {
    for (SceneObject* object = scope.owner; object; object = ParentWithin(scope, *object)) {
        // The first level with a fit ends the search: a nearer object hides farther ones of its
        // name, but two that fit on one level are both returned.
        if (Objects found = Step(scope, *object, name, fits); !found.empty()) return found;
    }
    return scope.topLevel ? Named(name, *scope.topLevel, fits) : Objects{};
}

/// Each step's objects, while each step finds one; the last step may find more or none.
std::vector<Objects> Walk(const ObjectScope& scope, std::string_view path, NameTest fits) {
    std::size_t slash = path.find('/');
    std::vector<Objects> steps{Nearest(scope, path.substr(0, slash), fits)};
    // Only a single object can be stepped on from. With two objects "Lamp" on one level,
    // "Lamp/Bulb" ends after one step, where `StepCount` gives 2.
    while (slash != std::string_view::npos && steps.back().size() == 1) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        steps.push_back(Step(scope, *steps.back().front(), path.substr(0, slash), fits));
    }
    return steps;
}

std::size_t StepCount(std::string_view path) {
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')) + 1;
}

}  // namespace

std::vector<SceneObject*> ObjectScope::Matches(std::string_view path) const {
    // A walk that breaks off ends on a step with no object or with several, so exactly one result
    // means that the whole path was followed.
    return Walk(*this, path, SameName).back();
}

std::optional<std::string> ObjectScope::SpeltAs(std::string_view path) const {
    const std::vector<Objects> steps = Walk(*this, path, SameButForCapitals);
    if (steps.back().size() != 1 || steps.size() != StepCount(path)) {
        return std::nullopt;
    }
    std::string spelt;
    for (const Objects& step : steps) {
        const std::string_view written = path.substr(0, path.find('/'));
        // Steps of dots stay as written, since an object's name in their place would change the
        // path: "../lamp" becomes "../Lamp".
        spelt += (spelt.empty() ? "" : "/") +
                 std::string(written == "." || written == ".." ? written : step.front()->Name());
        path.remove_prefix(std::min(path.size(), written.size() + 1));
    }
    return spelt;
}

std::vector<std::string_view> ObjectScope::NamesAt(std::string_view path) const {
    Objects candidates;
    if (const std::size_t slash = path.rfind('/'); slash != std::string_view::npos) {
        const std::string_view before = path.substr(0, slash);
        const std::vector<Objects> steps = Walk(*this, before, SameName);
        if (steps.size() == StepCount(before) && steps.back().size() == 1) {
            candidates = steps.back().front()->Children();
        }
    } else {
        // Goes through the levels in the order in which `Nearest` searches them, which puts the
        // nearest names first.
        for (SceneObject* object = owner; object; object = ParentWithin(*this, *object)) {
            candidates.insert(candidates.end(), object->Children().begin(), object->Children().end());
        }
        if (topLevel) candidates.insert(candidates.end(), topLevel->begin(), topLevel->end());
    }
    std::vector<std::string_view> names;
    std::unordered_set<std::string_view> seen;
    for (const SceneObject* object : candidates) {
        if (seen.insert(object->Name()).second) names.push_back(object->Name());
    }
    return names;
}

}  // namespace app
