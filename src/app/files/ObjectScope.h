#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/Forward.h"

namespace app {

/// The objects that a path in a scene file can name, seen from where it is written.
struct ObjectScope {
    SceneObject* owner = nullptr;                         ///< the object whose description holds the path
    SceneObject* templateRoot = nullptr;                  ///< set inside a template, which no path leaves
    const std::vector<SceneObject*>* topLevel = nullptr;  ///< set outside templates

    /// Everything that the path fits. Its first name is looked for among the owner's children, then among those of
    /// each ancestor in turn; "." is the owner and ".." a parent.
    [[nodiscard]] std::vector<SceneObject*> Matches(std::string_view path) const;

    /// The path as the objects spell it, when it fits one object once capitals are taken as small letters.
    [[nodiscard]] std::optional<std::string> SpeltAs(std::string_view path) const;

    /// The names that the path's last step could take, once its earlier steps have led to one object: for a message
    /// about a path that fits nothing. Each name once, nearest first.
    [[nodiscard]] std::vector<std::string_view> NamesAt(std::string_view path) const;
};

}  // namespace app
