/*
 * Turns the names and paths a user writes into files that exist, or explains the miss in a
 * FileError with a hint at what was meant. SceneFile and RoomFile try their candidates in order
 * and take the first regular file; only when all fail do they work out which message fits. Shipped
 * files are looked up under one root folder, which is found once and kept. The checks for files
 * and folders take an error_code, so a path that cannot be examined counts as absent instead of
 * raising the library's own exception.
 */
#include "app/Locations.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include <fmt/core.h>

#include "app/files/NearPath.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace app::Locations {
namespace {

namespace fs = std::filesystem;

constexpr const char* SceneFileName = "scene.json";
constexpr const char* RoomFolder = "rooms";

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

/// For a path that leads to something other than a file or a folder, such as a device or a pipe.
void RefuseOddPath(const std::string& pathOrName, std::string_view expected) {
    std::error_code error;
    const fs::file_type type = fs::status(pathOrName, error).type();
    // A loop of links comes back with the type none, so it has to be told apart before the next
    // check lets none through.
    if (error == std::errc::too_many_symbolic_link_levels) {
        throw engine::FileError(pathOrName, "", fmt::format("expected {}, found a loop of links", expected));
    }
    // Missing paths and folders are left to the caller's own message. A regular file is not
    // expected here, as both callers have tried the path itself first.
    if (type == fs::file_type::none || type == fs::file_type::not_found || type == fs::file_type::directory) return;
    throw engine::FileError(pathOrName, "", fmt::format("expected {}, found {}", expected, engine::FileTypeName(type)));
}

// True when a folder on the way may not be searched. A file that merely cannot be read still has a
// status, so it does not count.
bool MayNotOpen(const fs::path& path) {
    std::error_code error;
    return fs::status(path, error).type() == fs::file_type::none && error == std::errc::permission_denied;
}

fs::path FindRoot() {
    std::error_code error;
    // Climbs from the program's folder: /opt/tour/bin/app tries /opt/tour/bin, /opt/tour, /opt and
    // lastly /, which has no relative part and ends the loop. If the link cannot be read the path
    // is empty and the loop does not start.
    for (fs::path path = fs::read_symlink("/proc/self/exe", error); path.has_relative_path();) {
        path = path.parent_path();
        if (IsFile(path / "assets" / "theme.json")) return path;
    }
    return OMVIRA_SOURCE_DIR;
}

const fs::path& Root() {
    static const fs::path root = FindRoot();
    return root;
}

/// "; capitals count: write "sandbox"", or "; perhaps a slip for the shipped scene "heat-scout"", or nothing.
/// `what` names the kind of the names, as in "the shipped scene ", or is empty.
std::string WrittenAsNote(const std::string& written, std::span<const std::string_view> names, std::string_view what) {
    const auto meant = engine::NearMiss(written, names);
    if (!meant) return "";
    // The callers have already looked for a file of the exact name, so a distance of 0 is left for
    // names that differ in capitals alone.
    if (engine::EditDistance(written, *meant, 0) == 0) {
        return fmt::format(R"(; capitals count: write "{}")", engine::Shown(*meant));
    }
    return fmt::format(R"(; perhaps a slip for {}"{}")", what, engine::Shown(*meant));
}

}  // namespace

std::string Asset(std::string_view name) {
    return Root() / "assets" / name;
}

std::string InScenes(std::string_view name) {
    return Root() / "scenes" / name;
}

std::vector<std::string> ShippedScenes() {
    std::vector<std::string> names;
    std::error_code error;
    // If the folder cannot be opened the iterator starts at its end, and the list stays empty. The
    // order of iteration is unspecified, hence the sort.
    for (const fs::path& folder : fs::directory_iterator(InScenes(""), error)) {
        if (IsFile(folder / SceneFileName)) names.push_back(folder.filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ShippedRooms() {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::path& file : fs::directory_iterator(InScenes(RoomFolder), error)) {
        // The ending is dropped because RoomFile puts it back: classroom.json is listed as
        // "classroom".
        if (file.extension() == ".json" && IsFile(file)) names.push_back(file.stem());
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

/// What the author of `sandboxx`, `heatscout` or `lessons/watr-cycle` meant: a path beside, or a shipped scene.
std::string SceneNote(const std::string& written) {
    if (const auto near = NearPath({}, written)) {
        return fmt::format(R"(; perhaps a slip for "{}")", engine::Shown(*near, 120));
    }
    const std::vector<std::string> scenes = ShippedScenes();
    // These views point into the strings of `scenes`, which therefore has to outlive them.
    const std::vector<std::string_view> names(scenes.begin(), scenes.end());
    return WrittenAsNote(written, names, "the shipped scene ");
}

}  // namespace

std::string SceneFile(const std::string& pathOrName) {
    const fs::path path = pathOrName;
    // For "sandbox" this tries sandbox, sandbox/scene.json and then scenes/sandbox/scene.json
    // under the root, so something local hides a shipped scene of the same name. An absolute path
    // replaces the scenes folder when joined, which makes the third candidate equal to the second.
    for (const fs::path& candidate : {path, path / SceneFileName, InScenes("") / path / SceneFileName}) {
        if (IsFile(candidate)) return candidate;
    }
    // Has to come before the folder check: a folder that may not be entered is still a folder, and
    // the message would claim that it holds no scene.json.
    if (MayNotOpen(path / SceneFileName)) {
        throw engine::FileError(pathOrName, "", "expected a folder that can be read, but this user may not open it");
    }
    if (IsFolder(path)) throw engine::FileError(pathOrName, "", "expected a scene.json in this folder, found none");
    RefuseOddPath(pathOrName, "a scene file");
    throw engine::FileError(pathOrName, "",
                            "expected a scene file, or the name of a shipped scene (see --list), but no file or "
                            "folder of this name exists" +
                                SceneNote(pathOrName));
}

namespace {

/// What the author of `--ar room` or `--ar Classroom` meant: the room file beside the lesson, as a room of one's own is
/// named with its ending, or a shipped room.
std::string RoomNote(const std::string& written, const std::string& scenePath,
                     std::span<const std::string_view> rooms) {
    const fs::path beside = fs::path(written + ".json");
    // An absolute path would replace the lesson's folder in the join, so it is ruled out first.
    if (beside.is_relative() && IsFile(fs::path(scenePath).parent_path() / beside)) {
        return fmt::format(R"(; a room of one's own is named with its ending: write "{}")",
                           engine::Shown(beside.string()));
    }
    if (const auto near = NearPath(fs::path(scenePath).parent_path(), written)) {
        return fmt::format(R"(; perhaps a slip for "{}", which lies beside the lesson)", engine::Shown(*near, 120));
    }
    return WrittenAsNote(written, rooms, "");
}

}  // namespace

std::string RoomFile(const std::string& pathOrName, const std::string& scenePath) {
    const fs::path path = pathOrName;
    // With desk.json and the scene lessons/tide/scene.json the order is desk.json from the working
    // directory, lessons/tide/desk.json, then desk.json.json among the shipped rooms. A shipped
    // room is thus named without its ending.
    std::vector<fs::path> candidates{path};
    if (path.is_relative()) candidates.push_back(fs::path(scenePath).parent_path() / path);
    candidates.push_back(fs::path(InScenes(RoomFolder)) / (pathOrName + ".json"));
    for (const fs::path& candidate : candidates) {
        if (IsFile(candidate)) return candidate;
    }

    RefuseOddPath(pathOrName, "a room file");
    const std::vector<std::string> rooms = ShippedRooms();
    const std::vector<std::string_view> names(rooms.begin(), rooms.end());
    throw engine::FileError(pathOrName, "",
                            fmt::format("expected a room file, the name of a shipped room ({}) or a recording's "
                                        "folder{}",
                                        engine::QuotedList(names), RoomNote(pathOrName, scenePath, names)));
}

}  // namespace app::Locations
