#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/tour/TourSteps.h"

namespace app {

/// A step that did not go as the tour says. The message names the file and the line.
class TourFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A script of input and expectations; docs/reference.md describes it.
class Tour {
public:
    /// Reads every line, so that a mistake is a `FileError` before anything plays.
    Tour(std::string_view text, const std::string& fileName);

    /// Stops with a `TourFailure` at the first step that fails.
    void Play(TourPlayer& player) const;

    /// The options that its first line gives, as in "# args: --ar room.json", for `JoinTourArguments`.
    [[nodiscard]] const std::vector<std::string>& Arguments() const { return arguments; }

private:
    struct Step {
        int line;
        TourAction action;
    };

    /// Kept once for all the steps, since a path may be long and a tour may have many lines.
    std::string fileName;
    std::vector<Step> steps;
    std::vector<std::string> arguments;
};

}  // namespace app
