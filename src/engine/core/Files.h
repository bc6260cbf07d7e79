#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

/// Which file a path leads to, however the path is spelt and by whichever of the file's names.
struct FileIdentity {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 in the generated comparison for a pointer.
    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

/// The file that a path leads to; none for one that cannot be found.
[[nodiscard]] std::optional<FileIdentity> TryIdentify(const std::string& path);

/// Whether `ReadFile`, `CheckFile` or `NoteFileRead` has met that file as one of an author's kinds (any but `OwnFile`)
/// since `ForgetFilesRead`: a file that the program writes never takes the place of one that it reads.
[[nodiscard]] bool WasRead(const FileIdentity& file);
/// For a file that another reader opens by its path, such as a video.
void NoteFileRead(const std::string& path);
/// At the end of a run, so that the next one starts with none.
void ForgetFilesRead();

/// Creates or replaces a file. Throws a `FileError` when that fails, and then leaves no half-written file behind.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace engine
