#include "app/OutputFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Prelude.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// As many as the system follows in one path.
constexpr int MaxLinks = 40;

/// Closes the file with its holder.
class Descriptor {
public:
    explicit Descriptor(int openNumber = -1) : number(openNumber) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    [[nodiscard]] int Number() const { return number; }
    /// The holder no longer closes it.
    int Release() { return std::exchange(number, -1); }

private:
    int number;
};

fs::file_type TypeOf(const struct stat& status) {
    using enum fs::file_type;
    if (S_ISREG(status.st_mode)) return regular;
    if (S_ISDIR(status.st_mode)) return directory;
    if (S_ISCHR(status.st_mode)) return character;
    if (S_ISBLK(status.st_mode)) return block;
    if (S_ISFIFO(status.st_mode)) return fifo;
    if (S_ISSOCK(status.st_mode)) return socket;
    return unknown;
}

/// A part of the way still to go. `link` is the way to the link that it comes from, and empty for a part of the name.
struct Step {
    std::string part;
    std::string link;
};

/// Where the file goes: its folder, and its name there.
struct Place {
    Descriptor folder;
    std::string name;
    std::string shown;                  ///< the way to it within the output folder
    std::optional<struct stat> status;  ///< none while it does not stand yet
};

/// Walks a name from the output folder, one part at a time, and creates the folders that are missing. Each folder is
/// opened from the one before without following a link, and a link is followed by reading it, only while it stays in.
class Walk {
public:
    Walk(int rootFolder, const std::vector<fs::path>& rootSpellings, const std::string& fileName)
        : root(rootFolder), spellings(rootSpellings), name(fileName) {
        Push(fs::path(fileName), "");
    }

    Place ToFile() {
        while (!steps.empty()) {
            Step step = std::move(steps.back());
            steps.pop_back();
            if (step.part.empty() || step.part == ".") continue;
            if (step.part == "..") {
                Leave(step);
                continue;
            }
            const std::string shown = WayTo(step.part);
            struct stat status {};
            const bool stands = fstatat(Current(), step.part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
            if (!stands && errno != ENOENT) Refuse("expected a file that can be created, in folders that can be");
            if (stands && S_ISLNK(status.st_mode)) {
                Follow(step.part, shown);
                continue;
            }
            if (!stands && !step.link.empty()) RefuseLink(step.link, "nowhere");
            const std::optional<struct stat> found = stands ? std::optional(status) : std::nullopt;
            if (IsLast()) return {Descriptor(dup(Current())), step.part, shown, found};
            Enter(step.part, found, shown);
        }
        Refuse("expected the name of a file");
    }

private:
    [[nodiscard]] int Current() const { return folders.empty() ? root : folders.back().Number(); }
    [[nodiscard]] bool IsLast() const {
        return std::ranges::all_of(steps, [](const Step& step) { return step.part.empty() || step.part == "."; });
    }

    /// The way within the output folder to a part of the current folder.
    [[nodiscard]] std::string WayTo(const std::string& part) const {
        fs::path shown;
        for (const std::string& folder : way) shown /= folder;
        return (shown / part).string();
    }

    void Push(const fs::path& parts, const std::string& link) {
        const auto first = static_cast<std::ptrdiff_t>(steps.size());
        for (const fs::path& part : parts) steps.push_back({part.string(), link});
        std::reverse(steps.begin() + first, steps.end());
    }

    void Leave(const Step& step) {
        if (folders.empty()) {
            if (step.link.empty()) Refuse("expected a file name within the output folder");
            RefuseLink(step.link, "out of it");
        }
        folders.pop_back();
        way.pop_back();
    }

    void Follow(const std::string& part, const std::string& shown) {
        if (++links > MaxLinks) RefuseLink(shown, "nowhere");
        std::array<char, 4096> target{};
        const ssize_t length = readlinkat(Current(), part.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) == target.size()) RefuseLink(shown, "nowhere");
        fs::path leadsTo(std::string(target.data(), static_cast<std::size_t>(length)));
        if (leadsTo.is_absolute()) {
            const std::optional<fs::path> within = Within(leadsTo);
            if (!within) RefuseLink(shown, faccessat(Current(), part.c_str(), F_OK, 0) == 0 ? "out of it" : "nowhere");
            folders.clear();
            way.clear();
            leadsTo = *within;
        }
        Push(leadsTo, shown);
    }

    [[nodiscard]] std::optional<fs::path> Within(const fs::path& target) const {
        for (const fs::path& spelling : spellings) {
            const fs::path within = target.lexically_normal().lexically_relative(spelling);
            if (!within.empty() && *within.begin() != "..") return within;
        }
        return std::nullopt;
    }

    void Enter(const std::string& part, const std::optional<struct stat>& status, const std::string& shown) {
        if (!status && mkdirat(Current(), part.c_str(), 0777) != 0 && errno != EEXIST) {
            Refuse("expected a file that can be created, in folders that can be");
        }
        if (status && !S_ISDIR(status->st_mode)) {
            Refuse(fmt::format(R"(expected a file that can be created, but "{}" is {}, not a folder)", Shown(shown),
                               FileTypeName(TypeOf(*status))));
        }
        // Not following a link, in case one has taken the folder's place since.
        Descriptor folder(openat(Current(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.Number() < 0) Refuse("expected a file that can be created, in folders that can be");
        folders.push_back(std::move(folder));
        way.push_back(part);
    }

    [[noreturn]] void Refuse(const std::string& problem) const { throw FileError(Shown(name), "", problem); }
    [[noreturn]] void RefuseLink(const std::string& link, std::string_view leads) const {
        Refuse(fmt::format(R"(expected a file within the output folder, but "{}" is a link that leads {})", Shown(link),
                           leads));
    }

    int root;
    const std::vector<fs::path>& spellings;
    const std::string& name;
    std::vector<Step> steps;          ///< the next at the back
    std::vector<Descriptor> folders;  ///< below the output folder, on the way so far
    std::vector<std::string> way;
    int links = 0;
};

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace

OutputFolder::~OutputFolder() {
    if (root >= 0) close(root);
}

int OutputFolder::Root(const std::string& name) {
    if (root >= 0) return root;
    const fs::path folder = path.empty() ? "." : path;
    std::error_code error;
    fs::create_directories(folder, error);
    root = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) throw FileError(Shown(name), "", "expected a file that can be created, in folders that can be");
    spellings = {fs::absolute(folder, error).lexically_normal(), fs::canonical(folder, error)};
    return root;
}

void OutputFolder::Write(const std::string& name, std::string_view bytes) {
    Place place = Walk(Root(name), spellings, name).ToFile();
    const auto refuse = [&](const std::string& problem) { throw FileError(Shown(name), "", problem); };
    if (place.status && !S_ISREG(place.status->st_mode)) {
        refuse(fmt::format(R"(expected a file that can be created, but "{}" is {}, not a file)", Shown(place.shown),
                           FileTypeName(TypeOf(*place.status))));
    }
    if (place.status && WasRead({place.status->st_dev, place.status->st_ino})) {
        refuse("a tour does not replace a file that the lesson or the tour reads");
    }

    const int folder = place.folder.Number();
    std::string temporary;
    Descriptor file;
    while (file.Number() < 0) {
        temporary = fmt::format(".omvira-{}-{}.part", getpid(), ++temporaries);
        file =
            Descriptor(openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.Number() < 0 && errno != EEXIST) refuse("expected a file that can be created");
    }
    const bool whole = WriteAll(file.Number(), bytes) && close(file.Release()) == 0;
    if (!whole || renameat(folder, temporary.c_str(), folder, place.name.c_str()) != 0) {
        unlinkat(folder, temporary.c_str(), 0);
        refuse(whole ? "expected a file that can be created" : "expected room for the whole file");
    }
}

}  // namespace app
