#pragma once

#include "engine/core/EnumNames.h"
#include "omvira/Prelude.h"

namespace omvira {

enum class PlacementMode {
    AtAppStart,  ///< where it was authored, or in AR on the floor where the user stands
    TapToPlace,
};
constexpr auto NamesOf(PlacementMode) {
    return Names("AtAppStart", "TapToPlace");
}

}  // namespace omvira
