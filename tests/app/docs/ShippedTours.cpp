/*
 * Cuts a tour down to its leading steps that only wait, move or expect, and derives a test app's
 * options from a tour's name.
 */
#include "ShippedTours.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace app {

std::string Opening(const std::filesystem::path& tour) {
    const std::string steps = engine::ReadFile(tour.string());
    std::string opening;
    for (const std::string_view line : engine::Lines(steps)) {
        const std::string_view step = line.substr(0, line.find(' '));
        // Blank lines and comments have to count as still, or a comment at the top would end the
        // opening at once.
        const bool isStill = step.empty() || step.starts_with('#') || step == "wait" || step == "move";
        if (!isStill && !step.starts_with("expect")) break;
        opening.append(line).append("\n");
    }
    return opening;
}

TestAppOptions OptionsFor(const std::string& tourName, const engine::Vector2Int& size) {
    return {.ar = tourName.starts_with("ar") ? "classroom" : "", .phone = tourName.starts_with("phone"), .size = size};
}

}  // namespace app
