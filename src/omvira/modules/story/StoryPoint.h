#pragma once

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Marks its object as a place that a story's characters can walk to.
class StoryPoint final : public Component {};

}  // namespace omvira
