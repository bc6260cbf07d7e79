#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A kind of file that is read whole, and the most that one may hold: far above any real one, so that a hostile or
/// mistaken file is refused before it is read, and not after it has taken all memory.
struct FileKind {
    std::string_view name;  ///< as a message names one: "a scene file"
    std::uintmax_t maxBytes = 0;
};

constexpr std::uintmax_t Megabytes(std::uintmax_t count) {
    return count << 20U;
}

/// Only for a file that comes from no author, such as one that the program wrote itself.
constexpr FileKind OwnFile{"a file", Megabytes(1024)};

/// The bytes of a regular local file. Throws a `FileError` when it cannot be read, or holds more than its kind may.
std::string ReadFile(const std::string& path, const FileKind& kind = OwnFile);

/// Throws the `FileError` that `ReadFile` would, for a file that another reader opens by its path.
void CheckFile(const std::string& path, const FileKind& kind);

/// What stands at a path, in a message's words: "a file", "a folder", "a device", "a pipe", "a socket" or "nothing".
std::string_view FileTypeName(std::filesystem::file_type type);

/// A size as a message gives it: "16 MB", "2.5 GB", rounded up so that a size above a limit never reads as the limit.
std::string FormatBytes(std::uintmax_t bytes);

/// Creates or replaces a file. Throws a `FileError` when that fails, and then leaves no half-written file behind.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace engine
