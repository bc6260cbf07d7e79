#pragma once

#include <string>
#include <string_view>

namespace omvira {

class RouteProgress;
struct RouteStop;

namespace RouteText {

/// "School Route · 1 / 3 · Next: the library (left)"
std::string Line(std::string_view routeName, const RouteProgress& progress, std::string_view next);

/// Empty for a stop that gives no directions.
std::string Next(const RouteStop& stop);

std::string Found(int stopNumber, const RouteProgress& progress);
std::string StopTitle(int stopNumber);

}  // namespace RouteText
}  // namespace omvira
