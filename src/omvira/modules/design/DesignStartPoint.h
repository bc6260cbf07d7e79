#pragma once

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Marks where the eye is, and which way it looks, when a walk through a design begins in Desktop mode.
class DesignStartPoint final : public Component {};

}  // namespace omvira
