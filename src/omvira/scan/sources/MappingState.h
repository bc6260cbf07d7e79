#pragma once

#include "engine/core/EnumNames.h"

namespace omvira {

/// How sure the scan is of the way the depth image lies on the screen.
enum class MappingState {
    Checking,
    Verified,
    Assumed,       ///< the best of an undecided field: the scan adds surfaces but removes none
    Unverifiable,  ///< the depth image cannot be used
};
constexpr auto NamesOf(MappingState) {
    return engine::Names("Checking", "Verified", "Assumed", "Unverifiable");
}

}  // namespace omvira
