#include "app/ArProviders.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "app/Locations.h"
#include "app/files/AssetLibrary.h"
#include "ar/recorded/RecordedProvider.h"
#include "ar/simulated/SimulatedPhone.h"
#include "engine/core/Log.h"
#include "omvira/camera/ImageTargetLookup.h"
#include "omvira/core/config/OmviraConfig.h"

namespace app {
namespace {

bool Hangs(const ar::Room& room, const std::string& name) {
    return std::any_of(room.posters.begin(), room.posters.end(),
                       [&](const ar::Poster& poster) { return poster.name == name; });
}

/// Without its poster, a target is never found in the room, and nothing else would say why.
void TellOfMissingPosters(const ar::Room& room, const std::string& pathOrName, const omvira::OmviraConfig& lesson) {
    const std::vector<std::string> shipped = Locations::ShippedRooms();
    const bool isShipped = std::ranges::find(shipped, pathOrName) != shipped.end();
    std::vector<std::string> told;
    for (const omvira::ImageTargetItem* target : omvira::PresentImageTargets(lesson)) {
        const std::string name = target->ResolvedName();
        if (name.empty() || Hangs(room, name) || std::ranges::find(told, name) != told.end()) continue;
        told.push_back(name);

        constexpr std::string_view Guide = R"((see "A poster that comes to life" in docs/authoring.md))";
        if (isShipped) {
            Log::Warning(fmt::format(
                R"(The room "{0}" hangs no poster "{1}", so this image target cannot be found in it. To hang one, )"
                R"(copy scenes/rooms/{0}.json beside the lesson as room.json, set its "posters" to )"
                R"([{{ "name": "{1}", "wall": 2, "at": [4.4, 1.35], "picture": "{1}.png" }}] with your print's )"
                R"(picture, and start with --ar room.json {2}.)",
                pathOrName, name, Guide));
        } else {
            Log::Warning(fmt::format(
                R"(The room file {0} hangs no poster "{1}", so this image target cannot be found in it. To hang one, )"
                R"(add {{ "name": "{1}", "wall": 0, "at": [1, 1.35], "picture": "{1}.png" }} to its "posters", )"
                R"(with your print's picture {2}.)",
                pathOrName, name, Guide));
        }
    }
}

}  // namespace

std::unique_ptr<ar::Provider> CreateArProvider(const std::string& pathOrName, const std::string& scenePath,
                                               const omvira::OmviraConfig& lesson, AssetLibrary& assets) {
    std::error_code error;
    if (std::filesystem::is_directory(pathOrName, error)) return std::make_unique<ar::RecordedProvider>(pathOrName);

    ar::Room room;
    assets.ReadRecord(Locations::RoomFile(pathOrName, scenePath), FileKinds::Room, room);
    TellOfMissingPosters(room, pathOrName, lesson);
    return std::make_unique<ar::SimulatedPhone>(std::move(room));
}

}  // namespace app
