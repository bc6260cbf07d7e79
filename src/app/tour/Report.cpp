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

namespace app {
namespace {

constexpr int Indent = 2;

/// To four decimals, without a float's stray digits or a negative zero.
double Rounded(double value) {
    return std::round(value * 1e4) / 1e4 + 0.0;
}

template <int N>
Json Numbers(const VectorN<N>& vector) {
    Json numbers = Json::array();
    for (int i = 0; i < N; ++i) numbers.push_back(Rounded(vector[i]));
    return numbers;
}

Json Placed(const omvira::OmviraManager& manager) {
    Json placed = Json::array();
    for (const omvira::OmviraObject* item : manager.Registry().Objects()) {
        placed.push_back({{"name", item->DisplayName()}, {"position", Numbers(item->Object().Position())}});
    }
    return placed;
}

Json Markers() {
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
    report["room"] = nullptr;
    report["markers"] = Markers();
    return report.dump(Indent, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace app
