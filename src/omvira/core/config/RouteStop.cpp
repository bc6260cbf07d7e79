/*
 * Tells whether a stop shows the way onward, for which a hint or an arrow alone is enough, and
 * lists its fields.
 */
#include "omvira/core/config/RouteStop.h"

#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"

namespace omvira {

bool RouteStop::HasDirections() const {
    return !IsBlank(nextHint) || arrow != RouteArrow::None;
}

void RouteStop::ListFields(Fields& fields) {
    fields("order", order);
    fields.ShownText("nextHint", nextHint, TextMarkup::None);
    fields("arrow", arrow);
}

}  // namespace omvira
