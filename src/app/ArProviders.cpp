#include "app/ArProviders.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "app/Locations.h"
#include "app/files/AssetLibrary.h"
#include "ar/recorded/RecordedProvider.h"
#include "ar/simulated/SimulatedPhone.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "omvira/camera/ImageTargetLookup.h"
#include "omvira/core/config/ImageTargetItem.h"
#include "omvira/core/config/OmviraConfig.h"

namespace app {
namespace {

bool Hangs(const ar::Room& room, const std::string& name) {
    return std::any_of(room.posters.begin(), room.posters.end(),
                       [&](const ar::Poster& poster) { return poster.name == name; });
}

/// A poster whose name differs from the target's only in capitals, which is the likeliest reason that it is not found.
const ar::Poster* NearlyNamed(const ar::Room& room, const std::string& name) {
    const auto found = std::find_if(room.posters.begin(), room.posters.end(),
                                    [&](const ar::Poster& poster) { return EditDistance(poster.name, name, 0) == 0; });
    return found == room.posters.end() ? nullptr : &*found;
}

/// The picture that the target shows, as a room file in that folder names it; the target's name, when it shows none
/// from a file.
std::string PicturePath(const omvira::ImageTargetItem& target, const std::filesystem::path& roomFolder,
                        const AssetLibrary& assets) {
    const auto path = target.texture ? assets.PathOf(target.texture.get()) : std::nullopt;
    if (!path) return target.ResolvedName() + ".png";
    std::error_code error;
    const std::filesystem::path relative = std::filesystem::relative(*path, roomFolder, error);
    return error || relative.empty() ? *path : relative.generic_string();
}

/// The room as the warning names it.
std::string Named(const std::string& pathOrName, bool isShipped) {
    return isShipped ? fmt::format(R"(room "{}")", Shown(pathOrName)) : "room file " + Shown(pathOrName, 120);
}

/// Without its poster, a target is never found in the room, and nothing else would say why.
void TellOfMissingPoster(const ar::Room& room, const std::string& pathOrName, bool isShipped, const std::string& name,
                         const std::string& picture) {
    constexpr std::string_view Guide = R"((see "A poster that comes to life" in docs/authoring.md))";
    if (const ar::Poster* poster = NearlyNamed(room, name)) {
        return Log::Warning(fmt::format(
            R"(The {} hangs a poster "{}", but this image target is "{}": names differ only in capitals, and they )"
            R"(count, so the target cannot be found in it. Write the name the same way in both {}.)",
            Named(pathOrName, isShipped), Shown(poster->name), Shown(name), Guide));
    }
    if (isShipped) {
        return Log::Warning(
            fmt::format(R"(The {0} hangs no poster "{1}", so this image target cannot be found in it. To hang one, )"
                        R"(copy scenes/rooms/{2}.json beside the lesson as room.json, set its "posters" to )"
                        R"([{{ "name": "{1}", "wall": 2, "at": [4.4, 1.35], "picture": "{3}" }}] with your print's )"
                        R"(picture, and start with --ar room.json {4}.)",
                        Named(pathOrName, isShipped), Shown(name), pathOrName, Shown(picture, 120), Guide));
    }
    Log::Warning(
        fmt::format(R"(The {0} hangs no poster "{1}", so this image target cannot be found in it. To hang one, )"
                    R"(add {{ "name": "{1}", "wall": 0, "at": [1, 1.35], "picture": "{2}" }} to its "posters", )"
                    R"(with your print's picture {3}.)",
                    Named(pathOrName, isShipped), Shown(name), Shown(picture, 120), Guide));
}

void TellOfMissingPosters(const ar::Room& room, const std::string& pathOrName, const std::string& roomPath,
                          const std::string& scenePath, const omvira::OmviraConfig& lesson,
                          const AssetLibrary& assets) {
    const std::vector<std::string> shipped = Locations::ShippedRooms();
    const bool isShipped = std::ranges::find(shipped, pathOrName) != shipped.end();
    // A shipped room is copied beside the lesson before a poster is hung in it.
    const std::filesystem::path roomFolder = std::filesystem::absolute(isShipped ? scenePath : roomPath).parent_path();
    std::vector<std::string> told;
    for (const omvira::ImageTargetItem* target : omvira::PresentImageTargets(lesson)) {
        const std::string name = target->ResolvedName();
        if (name.empty() || Hangs(room, name) || std::ranges::find(told, name) != told.end()) continue;
        told.push_back(name);
        TellOfMissingPoster(room, pathOrName, isShipped, name, PicturePath(*target, roomFolder, assets));
    }
}

}  // namespace

std::unique_ptr<ar::Provider> CreateArProvider(const std::string& pathOrName, const std::string& scenePath,
                                               const omvira::OmviraConfig& lesson, AssetLibrary& assets) {
    std::error_code error;
    if (std::filesystem::is_directory(pathOrName, error)) return std::make_unique<ar::RecordedProvider>(pathOrName);

    ar::Room room;
    const std::string roomPath = Locations::RoomFile(pathOrName, scenePath);
    assets.ReadRecord(roomPath, FileKinds::Room, room);
    TellOfMissingPosters(room, pathOrName, roomPath, scenePath, lesson, assets);
    return std::make_unique<ar::SimulatedPhone>(std::move(room));
}

}  // namespace app
