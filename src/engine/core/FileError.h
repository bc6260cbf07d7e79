#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Strings.h"

namespace engine {

/// A file that cannot be used. The message names the file, the place in it (when there is one) and what is wrong. The
/// file's path is quoted as a path from anywhere is, short and visible.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& file, const std::string& place, const std::string& problem)
        : std::runtime_error(ShownPath(file) + ": " + (place.empty() ? "" : place + ": ") + problem),
          problem(problem) {}

    /// What is wrong, without the file and the place.
    [[nodiscard]] const std::string& Problem() const { return problem; }

private:
    std::string problem;
};

}  // namespace engine
