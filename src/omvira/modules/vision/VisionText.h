/*
 * Builds the texts of the vision and eye buttons and the line that describes a filter, straight
 * from the arguments and without any state.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"
#include "omvira/modules/vision/EyeHeights.h"
#include "omvira/modules/vision/VisionFilter.h"

namespace omvira::VisionText {

inline constexpr std::string_view EyeNeedsVirtual =
    "Eye heights change the design in its Virtual view. Tap View first.";

inline std::string Button(VisionFilterKind kind) {
    return "Vision: " + std::string(VisionFilter::Name(kind));
}

inline std::string_view EyeButton(EyeHeight eye) {
    if (eye == EyeHeight::Standing) return "Eye: Standing";
    // Whatever is neither Standing nor Wheelchair reads as Child, so a new eye height needs a case
    // here.
    return eye == EyeHeight::Wheelchair ? "Eye: Wheelchair" : "Eye: Child";
}

inline std::string Line(VisionFilterKind kind, std::string_view description) {
    return TrimmedOr(description, VisionFilter::Name(kind));
}

}  // namespace omvira::VisionText
