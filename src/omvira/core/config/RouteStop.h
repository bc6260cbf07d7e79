#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/EnumNames.h"
#include "omvira/Prelude.h"

namespace omvira {

enum class RouteArrow { None, Left, Right, Straight, Up, Down, Back };
constexpr auto NamesOf(RouteArrow) {
    return Names("None", "Left", "Right", "Straight", "Up", "Down", "Back");
}

/// An image target's place on a route.
struct RouteStop {
    int order = 0;  ///< from 1; the image is no stop otherwise
    std::string nextHint;
    RouteArrow arrow = RouteArrow::None;

    [[nodiscard]] bool IsStop() const { return order > 0; }

    /// A hint or an arrow shows the way to the next stop.
    [[nodiscard]] bool HasDirections() const;

    void ListFields(Fields& fields);
};

}  // namespace omvira
