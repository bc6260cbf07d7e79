#pragma once

#include "engine/core/EnumNames.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Decided once per run, at start-up.
enum class OmviraMode { Undetermined, AR, Desktop };
constexpr auto NamesOf(OmviraMode) {
    return Names("Undetermined", "AR", "Desktop");
}

}  // namespace omvira
