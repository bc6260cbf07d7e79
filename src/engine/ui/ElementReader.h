#pragma once

#include "engine/ui/Forward.h"

namespace engine {

class AuthoredValue;

/// Adds the elements that a document file lists to `parent`, each with its own children.
void ReadElements(AuthoredValue& list, UIElement& parent);

}  // namespace engine
