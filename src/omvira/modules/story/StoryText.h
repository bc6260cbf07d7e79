/*
 * Keeps the wording of the story's buttons, closing toast and subtitles in one place.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"
#include "omvira/Prelude.h"

namespace omvira::StoryText {

inline constexpr std::string_view Next = "Next";
inline constexpr std::string_view Restart = "Restart";
inline constexpr std::string_view TheEnd = "The end.";

inline std::string_view PauseButton(bool paused) {
    return paused ? "Resume" : "Pause";
}

inline std::string Subtitle(std::string_view speaker, std::string_view text) {
    // The speaker " Ann " with the text "Hi " gives "Ann: Hi"; a blank speaker gives "Hi", without
    // a stray colon.
    return IsBlank(speaker) ? Trimmed(text) : Trimmed(speaker) + ": " + Trimmed(text);
}

}  // namespace omvira::StoryText
