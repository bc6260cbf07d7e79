/*
 * Reads and writes whole files, and turns failures into a `FileError` that says what was expected.
 * `ReadFile` and `CheckFile` both go through `OpenFile`, which checks type and size before a byte
 * is read. Opened files are also noted by device and inode in one set behind a lock, which
 * `WasRead` consults and `ForgetFilesRead` empties. Because of that identity, two paths to the
 * same file count as one.
 */
#include "engine/core/Files.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/FileError.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// `error` is an errno value. Missing permission gets a wording of its own, and the rest use the
// system's text.
[[noreturn]] void RefuseUnreadable(const std::string& path, int error) {
    if (error == EACCES || error == EPERM) {
        throw FileError(path, "", "expected a file that can be read, but this user may not read it");
    }
    throw FileError(path, "", "expected a file that can be read (" + std::generic_category().message(error) + ")");
}

[[noreturn]] void RefuseSize(const std::string& path, const FileKind& kind, std::uintmax_t bytes) {
    throw FileError(path, "",
                    fmt::format("expected {} of at most {}, found one of {}", kind.name, FormatBytes(kind.maxBytes),
                                FormatBytes(bytes)));
}

// A file of exactly `maxBytes` passes.
void CheckSize(const std::string& path, const FileKind& kind, std::uintmax_t bytes) {
    if (bytes > kind.maxBytes) RefuseSize(path, kind, bytes);
}

/// Files are read on worker threads too, such as a recording's pictures.
struct FilesRead {
    std::mutex lock;
    std::set<FileIdentity> files;
};

FilesRead& Read() {
    // Made at the first call, which the language keeps to one thread even when several arrive
    // together.
    static FilesRead read;
    return read;
}

void NoteRead(const struct stat& status) {
    FilesRead& read = Read();
    const std::scoped_lock held(read.lock);
    read.files.insert({status.st_dev, status.st_ino});
}

/// Closes the file with its holder.
struct Descriptor {
    Descriptor() = default;
    // A copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int number = -1;
};

/// A regular file, open for reading.
class OpenFile {
public:
    OpenFile(const std::string& path, const FileKind& kind) {
        // A device or a pipe would be read for ever, or wait for a writer, so it is only named.
        std::error_code error;
        const auto type = std::filesystem::status(path, error).type();
        // An absent file may or may not set `error`, so that case is left to the type check on the
        // next line.
        if (error && error != std::errc::no_such_file_or_directory) RefuseUnreadable(path, error.value());
        if (type == std::filesystem::file_type::not_found) RefuseUnreadable(path, ENOENT);
        if (type != std::filesystem::file_type::regular) {
            throw FileError(path, "", fmt::format("expected {}, found {}", kind.name, FileTypeName(type)));
        }

        // Not blocking, in case a pipe has taken the file's place since.
        descriptor.number = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (descriptor.number < 0) RefuseUnreadable(path, errno);
        struct stat status {};
        // Asks the open file and not the path, so type and size belong to what will be read, even
        // if the path has come to name something else.
        if (fstat(descriptor.number, &status) != 0) RefuseUnreadable(path, errno);
        if (!S_ISREG(status.st_mode)) throw FileError(path, "", fmt::format("expected {}", kind.name));
        // Noted before the size check, so a file refused as too large counts as read too.
        if (kind.name != OwnFile.name) NoteRead(status);
        size = static_cast<std::uintmax_t>(status.st_size);
        CheckSize(path, kind, size);
    }

    /// A file that grows while it is read is cut off just past the limit, and refused.
    std::string ReadAll(const std::string& path, const FileKind& kind) const {
        std::string bytes;
        // The constructor has checked `size` against the limit, which bounds this reservation.
        bytes.reserve(size);
        std::array<char, 1 << 16> chunk{};
        for (;;) {
            const ssize_t count = read(descriptor.number, chunk.data(), chunk.size());
            // A signal came before any byte did, so the read is tried again.
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) RefuseUnreadable(path, errno);
            if (count == 0) return bytes;
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
            // Checked after each chunk, so at most 64 KB beyond the limit are ever held.
            CheckSize(path, kind, bytes.size());
        }
    }

private:
    Descriptor descriptor;
    std::uintmax_t size = 0;
};

}  // namespace

std::string ReadFile(const std::string& path, const FileKind& kind) {
    // The temporary lives until the end of this statement, so the file is closed on return and on
    // an exception alike.
    return OpenFile(path, kind).ReadAll(path, kind);
}

void CheckFile(const std::string& path, const FileKind& kind) {
    // Opening is the whole check. The contents are not read, yet the file is noted like one that
    // was.
    const OpenFile file(path, kind);
}

bool WasRead(const FileIdentity& file) {
    FilesRead& read = Read();
    const std::scoped_lock held(read.lock);
    return read.files.contains(file);
}

std::optional<FileIdentity> TryIdentify(const std::string& path) {
    struct stat status {};
    // Follows symbolic links, so a link has the identity of its target. Any failure, such as an
    // absent file, gives none.
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

void NoteFileRead(const std::string& path) {
    // A path that cannot be identified is passed over silently.
    if (const auto file = TryIdentify(path)) {
        FilesRead& read = Read();
        const std::scoped_lock held(read.lock);
        read.files.insert(*file);
    }
}

void ForgetFilesRead() {
    FilesRead& read = Read();
    const std::scoped_lock held(read.lock);
    read.files.clear();
}

std::string_view FileTypeName(std::filesystem::file_type type) {
    using enum std::filesystem::file_type;
    switch (type) {
        case regular: return "a file";
        case directory: return "a folder";
        case character:
        case block: return "a device";
        case fifo: return "a pipe";
        case socket: return "a socket";
        case none:
        case not_found: return "nothing";
        default: return "something other than a file";
    }
}

std::string FormatBytes(std::uintmax_t bytes) {
    if (bytes < 1024) return fmt::format("{} bytes", bytes);
    constexpr std::array Units{"KB", "MB", "GB", "TB", "PB"};
    auto value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    // Stops at the last unit, so larger sizes stay in PB.
    for (; value >= 1024.0 && unit + 1 < Units.size(); ++unit) value /= 1024.0;
    const double step = value < 10.0 ? 0.1 : 1.0;
    // Rounds up, to tenths below 10 and to whole numbers from there on, so that a size just over a
    // limit does not read like the limit: 1025 bytes become 1.1 KB, and one byte over 10 KB
    // becomes 11 KB. The 1e-9 keeps a tiny division error from lifting an exact value a step.
    return FormatUpTo(static_cast<float>(std::ceil(value / step - 1e-9) * step), 1) + " " + Units[unit];
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!file) throw FileError(path, "", "expected a file that can be created");

    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may reach the disk only now, so the stream is tested after closing.
    file.close();
    if (file) return;

    std::error_code ignored;
    // Removes the partial file, but leaves a device or pipe at that path alone. Errors here are
    // ignored, so that the failed write is what gets reported.
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    throw FileError(path, "", "expected room for the whole file");
}

}  // namespace engine
