#pragma once

#include <string>

namespace engine {

/// The bytes of a regular local file. Throws a `FileError` when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace engine
