/*
 * Walks a path part by part from a folder, keeps each part that exists and swaps each other one
 * for the nearest name in the folder reached so far. One budget pays for the names read and
 * compared along the whole walk. A single part with no near name ends it without a result.
 */
#include "app/files/NearPath.h"

#include <algorithm>
#include <vector>

#include "engine/core/Strings.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int MaxEntries = 100000;  ///< of one folder, whose names the budget bounds too
constexpr int MaxParts = 64;        ///< a deeper path is not mended

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// Reading a name costs the budget as much as comparing it, so that a path of many parts is read only so far.
std::vector<std::string> NamesIn(const fs::path& folder, NearMissBudget& budget) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error);
    for (; !error && entry != fs::directory_iterator() && names.size() < MaxEntries; entry.increment(error)) {
        names.push_back(entry->path().filename().string());
        // The name that overruns the budget is already in the list; only those after it are left
        // out.
        if (!budget.Spend(names.back().size())) break;
    }
    // A directory is iterated in no set order, so sorting keeps the choice between equally near
    // names the same from run to run.
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> NearName(const fs::path& folder, const std::string& name, NearMissBudget& budget) {
    const std::vector<std::string> names = NamesIn(folder, budget);
    // The views point into `names`, so the nearest one is copied to a string before this returns.
    const std::vector<std::string_view> views(names.begin(), names.end());
    const auto nearest = NearMiss(name, views, budget);
    if (!nearest) return std::nullopt;
    return std::string(*nearest);
}

}  // namespace

std::optional<std::string> NearPath(const fs::path& from, std::string_view written) {
    std::string slashed(written);
    std::ranges::replace(slashed, '\\', '/');
    const fs::path path = fs::path(slashed).lexically_normal();
    if (std::distance(path.begin(), path.end()) > MaxParts) return std::nullopt;

    NearMissBudget budget(MaxNearMissBytes);
    // An absolute path starts at its own root, and `from / found` then drops `from`.
    fs::path found = path.is_absolute() ? path.root_path() : fs::path();
    for (const fs::path& part : path.relative_path()) {
        if (Exists(from / found / part) || part == "." || part == "..") {
            found /= part;
        } else if (const auto near = NearName(from / found, part.string(), budget)) {
            found /= *near;
        } else {
            return std::nullopt;
        }
    }
    // A path that was right as written has no slip to tell.
    if (found.generic_string() == written || !Exists(from / found)) return std::nullopt;
    return found.generic_string();
}

}  // namespace app
