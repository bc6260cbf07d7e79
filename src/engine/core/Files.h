#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The bytes of a regular local file. Throws a `FileError` when it cannot be read.
std::string ReadFile(const std::string& path);

/// Creates or replaces a file. Throws a `FileError` when that fails, and then leaves no half-written file behind.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace engine
