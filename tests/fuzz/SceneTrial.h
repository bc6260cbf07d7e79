#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/TempFolder.h"

namespace fuzz {

enum class Visit {
    Brief,  ///< a few frames of Desktop mode, with a tap
    Whole,  ///< a second or two of Desktop mode and of the classroom, with gestures and the modules' buttons
};

/// What the fuzz target gives a text: mostly the brief one, which is many times quicker, but always the same.
inline Visit FuzzingVisit(std::string_view text) {
    return text.size() % 16 == 0 ? Visit::Whole : Visit::Brief;
}

/// Loads scene files that nobody in their senses would write, and plays those that load for a moment.
class SceneTrial {
public:
    SceneTrial();

    /// The reader's message when it refuses the text, or none when the scene has played. Any other outcome is a fault,
    /// and throws. The text may name the files of every shipped scene.
    std::optional<std::string> Try(std::string_view text, Visit visit) const;

private:
    TempFolder folder;
};

}  // namespace fuzz
