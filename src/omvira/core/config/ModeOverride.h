#pragma once

#include "engine/core/EnumNames.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The author's say in which mode the app runs.
enum class ModeOverride { Auto, ForceAR, ForceDesktop };
constexpr auto NamesOf(ModeOverride) {
    return Names("Auto", "ForceAR", "ForceDesktop");
}

}  // namespace omvira
