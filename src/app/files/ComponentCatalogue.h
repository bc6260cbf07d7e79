#pragma once

#include <span>
#include <string>

#include "app/Prelude.h"
#include "engine/Forward.h"

namespace app {

/// A component that a scene file can add.
struct ComponentKind {
    std::string name;

    /// A component that a primitive or model has brought is set, not doubled.
    Component& (*findOrAdd)(SceneObject&);
};

std::span<const ComponentKind> ComponentCatalogue();

}  // namespace app
