#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/Typesetter.h"

namespace engine {

/// Reads the tags `<b>`, `<i>`, `<u>`, `<color=#RRGGBB>` (or `#RRGGBBAA`), `<size=125%>` and their closing tags.
/// Anything else, and a tag that closes nothing, stays in the text as it was written.
std::vector<TextRun> ParseRichText(std::string_view markup);

/// The tags that `ParseRichText` reads, for a message.
inline constexpr std::string_view KnownTags = "<b>, <i>, <u>, <color=#RRGGBB>, <size=125%> and their closing tags";

/// The first text in angle brackets that reads as a tag, "<sup>" or "</b>" where no <b> is open, but stays in the
/// text as it was written.
std::optional<std::string_view> TryFindUnreadTag(std::string_view markup);

/// The same words, for a place that shows no styles.
std::string WithoutMarkup(std::string_view markup);

}  // namespace engine
