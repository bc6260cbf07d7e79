#pragma once

#include <string>
#include <vector>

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

    /// "Error: " or "Warning: ", and the message.
    [[nodiscard]] std::string ToString() const;
};

/// Finds the mistakes that authors make in a configuration. None of them stops the app.
namespace ConfigValidator {

/// From this printed width on, the author has probably typed centimetres.
inline constexpr float LargeImageWidthMeters = 1.0f;

std::vector<ConfigIssue> Validate(const OmviraConfig* config);
bool HasErrors(const std::vector<ConfigIssue>& issues);

}  // namespace ConfigValidator
}  // namespace omvira
