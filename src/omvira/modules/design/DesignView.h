#pragma once

#include "engine/core/EnumNames.h"
#include "omvira/Prelude.h"

namespace omvira {

enum class DesignView {
    AR,       ///< the design stands in the real room
    Virtual,  ///< the user stands in the design, under its own sky
};
constexpr auto NamesOf(DesignView) {
    return Names("AR", "Virtual");
}

}  // namespace omvira
