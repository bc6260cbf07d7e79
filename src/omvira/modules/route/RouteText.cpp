/*
 * Composes the route's texts from the progress, the stop's hint and the arrow's words, and leaves
 * out parts that are empty.
 */
#include "omvira/modules/route/RouteText.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "omvira/modules/route/RouteArrowMath.h"
#include "omvira/modules/route/RouteProgress.h"

namespace omvira::RouteText {

std::string Line(std::string_view routeName, const RouteProgress& progress, std::string_view next) {
    const std::string count = fmt::format("{0} · {1} / {2}", routeName, progress.FoundCount(), progress.Total());
    // A complete route drops the next hint, even if one is passed.
    if (progress.IsComplete()) return count + " · complete";
    return IsBlank(next) ? count : count + " · " + std::string(next);
}

std::string Next(const RouteStop& stop) {
    const std::string words(RouteArrowMath::Words(stop.arrow));
    const std::string hint = Trimmed(stop.nextHint);
    // The hint "the library" with Left gives "Next: the library (left)". Without a hint it is
    // "Next: left", and without an arrow "Next: the library".
    if (hint.empty()) return words.empty() ? "" : "Next: " + words;
    return words.empty() ? "Next: " + hint : "Next: " + hint + " (" + words + ")";
}

std::string Found(int stopNumber, const RouteProgress& progress) {
    return fmt::format("Stop {0} found ({1} / {2}).", stopNumber, progress.FoundCount(), progress.Total());
}

std::string StopTitle(int stopNumber) {
    return fmt::format("Stop {0}", stopNumber);
}

}  // namespace omvira::RouteText
