#pragma once

#include "engine/core/EnumNames.h"

namespace omvira {

enum class FloorState {
    Unknown,
    Candidate,  ///< a level is chosen, but not yet trusted
    Trusted,
};
constexpr auto NamesOf(FloorState) {
    return engine::Names("Unknown", "Candidate", "Trusted");
}

}  // namespace omvira
