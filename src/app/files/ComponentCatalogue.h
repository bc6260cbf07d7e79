#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/Forward.h"
#include "engine/authoring/AuthoredValue.h"

namespace app {

/// A component that a scene file can add.
struct ComponentKind {
    std::string name;

    /// A component that a primitive or model has brought is set, not doubled.
    Component& (*findOrAdd)(SceneObject&);

    /// The limits of its number field of that name, as its list of fields gives them; none for a field that is no
    /// number or not its own.
    std::optional<Limits> (*limitsOf)(std::string_view field);
};

std::span<const ComponentKind> ComponentCatalogue();

/// The limits of the number field of a scene file's component that the keys from the top lead to, such as "objects",
/// "components", "RoomFill", "maxLevel"; none for any other field.
std::optional<Limits> ComponentFieldLimits(std::span<const std::string_view> keys);

}  // namespace app
