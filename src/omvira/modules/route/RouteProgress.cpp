/*
 * Keeps the stop numbers in an ordered set, so the first one not found is also the lowest.
 */
#include "omvira/modules/route/RouteProgress.h"

namespace omvira {

RouteProgress::RouteProgress(std::span<const int> stopNumbers) {
    for (const int number : stopNumbers) {
        if (number > 0) stops.insert(number);
    }
}

int RouteProgress::FirstMissing() const {
    for (const int number : stops) {
        if (!IsFound(number)) return number;
    }
    return 0;
}

}  // namespace omvira
