#pragma once

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Marks where a diver's air refills.
class AirVent final : public Component {};

}  // namespace omvira
