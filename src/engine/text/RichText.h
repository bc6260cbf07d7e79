#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Typesetter.h"

namespace engine {

/// Reads the tags `<b>`, `<i>`, `<u>`, `<color=#RRGGBB>` (or `#RRGGBBAA`), `<size=125%>` and their closing tags.
/// Anything else, and a tag that closes nothing, stays in the text as it was written.
std::vector<TextRun> ParseRichText(std::string_view markup);

/// The same words, for a place that shows no styles.
std::string WithoutMarkup(std::string_view markup);

}  // namespace engine
