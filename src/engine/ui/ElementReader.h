#pragma once

#include "engine/Forward.h"
#include "engine/ui/Forward.h"

namespace engine {

/// Adds the elements that a document file lists to `parent`, each with its own children.
void ReadElements(AuthoredValue& list, UIElement& parent);

}  // namespace engine
