#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A file that cannot be used. The message names the file, the place in it (when there is one) and what is wrong.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& file, const std::string& place, const std::string& problem)
        : std::runtime_error(file + ": " + (place.empty() ? "" : place + ": ") + problem) {}
};

}  // namespace engine
