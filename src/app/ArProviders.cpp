#include "app/ArProviders.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <unordered_set>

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

/// The name of a poster that the target's seems a slip for, the likeliest reason that it is not found: one that differs
/// only in capitals, or by a letter or two. Posters that another target names are not slips.
std::optional<std::string> NearlyNamed(const std::vector<std::string_view>& unclaimed, const std::string& name,
                                       NearMissBudget& budget) {
    const auto near = NearMiss(name, unclaimed, budget);
    return near ? std::optional<std::string>(*near) : std::nullopt;
}

/// A place on a wall where a poster of that width hangs clear of the others, of those that earlier warnings suggest
/// and of the panels, at eye height.
ar::WallSpot FreeSpot(const ar::Room& room, float width, std::span<const ar::Poster> suggested) {
    constexpr float FromCorner = 1.0f;  ///< metres
    constexpr float Step = 0.5f;
    constexpr float Gap = 0.1f;  ///< between two prints
    constexpr float EyeHeight = 1.35f;

    struct Taken {
        float along;  ///< metres, of its middle
        float halfWidth;
    };
    std::vector<std::vector<Taken>> byWall(static_cast<std::size_t>(room.WallCount()));
    const auto take = [&](const ar::WallSpot& center, float takenWidth) {
        if (center.wall >= 0 && center.wall < room.WallCount()) {
            byWall[static_cast<std::size_t>(center.wall)].push_back({center.at.x, takenWidth / 2.0f});
        }
    };
    for (const ar::Poster& poster : room.posters) take(poster.center, poster.width);
    for (const ar::Poster& poster : suggested) take(poster.center, poster.width);
    for (const ar::Panel& panel : room.panels) take(panel.center, panel.size.x);

    const float halfWidth = width / 2.0f;
    for (int wall = 0; wall < room.WallCount(); ++wall) {
        const std::vector<Taken>& taken = byWall[static_cast<std::size_t>(wall)];
        const float length = Length(room.WallVector(wall));
        for (float along = std::max(FromCorner, halfWidth + Gap); along + halfWidth + Gap <= length; along += Step) {
            const bool isClear = std::ranges::all_of(taken, [&](const Taken& other) {
                return std::abs(other.along - along) >= halfWidth + other.halfWidth + Gap;
            });
            if (isClear) return {wall, {along, EyeHeight}};
        }
    }
    return {0, {FromCorner, EyeHeight}};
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
void TellOfMissingPoster(const ar::Room& room, const std::string& pathOrName, bool isShipped,
                         const omvira::ImageTargetItem& target, const std::string& picture,
                         const std::vector<std::string_view>& unclaimed, NearMissBudget& budget,
                         std::vector<ar::Poster>& suggested) {
    constexpr std::string_view Guide = R"((see "A poster that comes to life" in docs/authoring.md))";
    const std::string name = target.ResolvedName();
    if (const auto poster = NearlyNamed(unclaimed, name, budget)) {
        const bool differInCapitals = EditDistance(*poster, name, 0) == 0;
        return Log::Warning(fmt::format(
            R"(The {} hangs a poster "{}", but this image target is "{}": {}, so the target cannot be found in it. )"
            R"(Write the name the same way in both {}.)",
            Named(pathOrName, isShipped), Shown(*poster), Shown(name),
            differInCapitals ? "names differ only in capitals, and they count" : "perhaps a slip", Guide));
    }
    // The first poster for a shipped room goes where the room has space for a print of any usual size.
    if (isShipped && suggested.empty()) {
        suggested.push_back({.name = name, .center = {2, {4.4f, 1.35f}}, .width = target.widthMeters});
        return Log::Warning(
            fmt::format(R"(The {0} hangs no poster "{1}", so this image target cannot be found in it. To hang one, )"
                        R"(copy scenes/rooms/{2}.json beside the lesson as room.json, set its "posters" to )"
                        R"([{{ "name": "{1}", "wall": 2, "at": [4.4, 1.35], "picture": "{3}" }}] with your print's )"
                        R"(picture, and start with --ar room.json {4}.)",
                        Named(pathOrName, isShipped), Shown(name), pathOrName, Shown(picture, 120), Guide));
    }
    const ar::WallSpot spot = FreeSpot(room, target.widthMeters, suggested);
    suggested.push_back({.name = name, .center = spot, .width = target.widthMeters});
    Log::Warning(
        fmt::format(R"(The {0} hangs no poster "{1}", so this image target cannot be found in it. To hang one, )"
                    R"(add {{ "name": "{1}", "wall": {2}, "at": [{3}, {4}], "picture": "{5}" }} to {6}"posters", )"
                    R"(with your print's picture {7}.)",
                    Named(pathOrName, isShipped), Shown(name), spot.wall, FormatUpTo(spot.at.x, 2),
                    FormatUpTo(spot.at.y, 2), Shown(picture, 120), isShipped ? "the copy's " : "its ", Guide));
}

void TellOfMissingPosters(const ar::Room& room, const std::string& pathOrName, const std::string& roomPath,
                          const std::string& scenePath, const omvira::OmviraConfig& lesson,
                          const AssetLibrary& assets) {
    const std::vector<std::string> shipped = Locations::ShippedRooms();
    const bool isShipped = std::ranges::find(shipped, pathOrName) != shipped.end();
    // A shipped room is copied beside the lesson before a poster is hung in it.
    const std::filesystem::path roomFolder = std::filesystem::absolute(isShipped ? scenePath : roomPath).parent_path();
    const std::vector<const omvira::ImageTargetItem*> targets = omvira::PresentImageTargets(lesson);
    std::unordered_set<std::string> targetNames;
    for (const omvira::ImageTargetItem* target : targets) targetNames.insert(target->ResolvedName());
    std::vector<std::string_view> unclaimed;
    for (const ar::Poster& poster : room.posters) {
        if (!targetNames.contains(poster.name)) unclaimed.push_back(poster.name);
    }
    std::unordered_set<std::string> hung;
    for (const ar::Poster& poster : room.posters) hung.insert(poster.name);
    // Each target that is not hung is compared with the posters: together, only so far.
    NearMissBudget budget(MaxNearMissBytes);
    std::unordered_set<std::string> told;
    std::vector<ar::Poster> suggested;
    for (const omvira::ImageTargetItem* target : targets) {
        const std::string name = target->ResolvedName();
        if (name.empty() || hung.contains(name) || !told.insert(name).second) continue;
        TellOfMissingPoster(room, pathOrName, isShipped, *target, PicturePath(*target, roomFolder, assets), unclaimed,
                            budget, suggested);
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
