/*
 * Builds one JSON object from the manager's mode, the HUD's visible texts, the placed objects, the
 * scanned room and the profiler's markers. StateReport asks one helper for each larger part, and
 * Room in turn gathers the parts that the scanner gives. Heights, positions, sizes and times pass
 * through Rounded on the way, so digits past the fourth decimal do not reach the report.
 */
#include "app/tour/Report.h"

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/files/JsonFile.h"
#include "engine/core/Profiler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIDocument.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/PlacedObjectRegistry.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/scan/MapFrame.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "omvira/scanner/RoomScanner.h"

namespace app {
namespace {

constexpr int Indent = 2;

/// To four decimals, without a float's stray digits or a negative zero.
double Rounded(double value) {
    // For example, -0.00003 * 1e4 is -0.3, which rounds to -0.0; adding 0.0 turns that into plain
    // 0.0.
    return std::round(value * 1e4) / 1e4 + 0.0;
}

template <int N>
Json Numbers(const VectorN<N>& vector) {
    Json numbers = Json::array();
    for (int i = 0; i < N; ++i) numbers.push_back(Rounded(vector[i]));
    return numbers;
}

Json Placed(const omvira::OmviraManager& manager) {
    // Begun as an array, so that a scene without placed objects gives [] and not null. The other
    // lists do the same.
    Json placed = Json::array();
    for (const omvira::OmviraObject* item : manager.Registry().Objects()) {
        placed.push_back({{"name", item->DisplayName()}, {"position", Numbers(item->Object().Position())}});
    }
    return placed;
}

Json FloorOutline(const omvira::RoomScanner& scanner) {
    Json loops = Json::array();
    // A room without an outline gives an empty list. `value_or` returns its vector by value, and
    // the loop keeps that alive while it runs.
    for (const omvira::Loop& loop : scanner.TryGetFloorOutline().value_or(std::vector<omvira::Loop>())) {
        // The reference holds only until `loops` grows again, so a loop's corners are filled in
        // before the next one is added.
        Json& corners = loops.emplace_back(Json::array());
        for (const Vector2& corner : loop) corners.push_back(Numbers(corner));
    }
    return loops;
}

/// Those that are drawn.
Json Levels(const omvira::RoomScanner& scanner) {
    Json levels = Json::array();
    for (const auto& level : scanner.Map().Levels()) {
        if (level->ShownArea() <= 0.0f) continue;
        // The drawn height is in the map's own frame and has to be converted to a world height.
        levels.push_back({{"height", Rounded(scanner.Frame().ToWorldHeight(level->DrawnHeight()))},
                          {"area", Rounded(level->ShownArea())},
                          {"floor", level->IsFloor()}});
    }
    return levels;
}

Json Obstacles(const omvira::RoomScanner& scanner) {
    Json obstacles = Json::array();
    for (const omvira::ObstacleVolume& box : scanner.Obstacles()) {
        obstacles.push_back({{"kind", NameOf(box.kind)},
                             {"position", Numbers(box.pose.position)},
                             {"size", Numbers(box.size)},
                             {"yaw", Rounded(EulerAngles(box.pose.rotation).y)}});
    }
    return obstacles;
}

Json Walls(const omvira::RoomScanner& scanner) {
    Json walls = Json::array();
    for (const omvira::WallSegment& wall : scanner.Walls()) {
        walls.push_back({{"a", Numbers(wall.a)}, {"b", Numbers(wall.b)}});
    }
    return walls;
}

Json Room(const omvira::RoomScanner& scanner) {
    return {{"floorHeight", Rounded(scanner.FloorHeight())},
            {"floorOutline", FloorOutline(scanner)},
            {"levels", Levels(scanner)},
            {"obstacles", Obstacles(scanner)},
            {"walls", Walls(scanner)}};
}

Json Markers() {
    // An object from the start, so that no markers gives {} and not null.
    Json markers = Json::object();
    for (const MarkerSummary& marker : Profiler::Summaries()) {
        markers[marker.name] = {
            {"calls", marker.calls}, {"medianMs", Rounded(marker.medianMs)}, {"maxMs", Rounded(marker.maxMs)}};
    }
    return markers;
}

}  // namespace

std::string StateReport(const Application& application) {
    omvira::OmviraManager& manager = application.Manager();
    Json report;
    report["mode"] = NameOf(manager.Mode());
    report["texts"] = application.HudDocument().VisibleTexts();
    report["placed"] = Placed(manager);
    // The scanner is dereferenced only once there is a scanned room. Without one the key stays,
    // with the value null.
    report["room"] = manager.HasScannedRoom() ? Room(*manager.RoomScanner()) : Json();
    report["markers"] = Markers();
    // `replace` puts a replacement character where a text is not valid UTF-8; the default handler
    // would throw and there would be no report.
    return report.dump(Indent, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace app
