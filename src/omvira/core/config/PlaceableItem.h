#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "omvira/core/config/InfoLabelData.h"

namespace omvira {

enum class PlaceOn { Floor, Wall };
constexpr auto NamesOf(PlaceOn) {
    return Names("Floor", "Wall");
}

/// An object that the user may place.
struct PlaceableItem {
    std::string displayName;
    PrefabPtr prefab;
    TexturePtr icon;
    float defaultScale = 1.0f;  ///< times the template's own scale
    InfoLabelData info;
    PlaceOn placeOn = PlaceOn::Floor;

    /// The trimmed display name, else the template's name, else empty.
    [[nodiscard]] std::string ResolvedName() const;

    void ListFields(Fields& fields);
};

}  // namespace omvira
