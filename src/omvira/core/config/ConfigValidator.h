#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/authoring/AuthoredValue.h"
#include "engine/core/EnumNames.h"
#include "omvira/Prelude.h"

namespace omvira {

struct OmviraConfig;

enum class IssueSeverity { Warning, Error };
constexpr auto NamesOf(IssueSeverity) {
    return Names("Warning", "Error");
}

struct ConfigIssue {
    IssueSeverity severity = IssueSeverity::Warning;
    std::string message;
    /// The field of the configuration that the issue is about, when it is about one, and the entry of that list:
    /// a reader that knows where they stand in a file can tell the issue there.
    std::string_view field;
    int entry = -1;

    /// "Error: " or "Warning: ", and the message.
    [[nodiscard]] std::string ToString() const;
};

/// Finds the mistakes that authors make in a configuration. None of them stops the app.
namespace ConfigValidator {

/// From this printed width on, the author has probably typed centimetres.
inline constexpr float LargeImageWidthMeters = 1.0f;

/// The lower ends of these are the rules of the validator's errors, which a file's reader keeps as it reads, so that a
/// file is told of a mistake at its place. Their upper ends keep out only what no scene can mean.
inline constexpr Limits PrintedWidths{0.0f, Limits{}.max, true};  ///< metres
inline constexpr Limits PlacedObjectCounts{1.0f, Limits{}.max};
inline constexpr Limits Scales{0.0f, Limits{}.max, true};  ///< a placeable's own, and each end of the scale limits

std::vector<ConfigIssue> Validate(const OmviraConfig* config);
bool HasErrors(const std::vector<ConfigIssue>& issues);

}  // namespace ConfigValidator
}  // namespace omvira
