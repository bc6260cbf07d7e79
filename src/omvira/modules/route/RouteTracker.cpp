/*
 * Listens for found images while the module is enabled and turns those with a known stop number
 * into progress, an arrow, an info line and a toast. The stops are read from the config when the
 * mode is ready; until then there are none, and finds are ignored.
 */
#include "omvira/modules/route/RouteTracker.h"

#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"
#include "omvira/camera/ImageTargetEvents.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/modules/route/RouteStopView.h"
#include "omvira/modules/route/RouteText.h"

namespace omvira {

void RouteTracker::ListFields(Fields& fields) {
    fields("routeName", routeName);
    fields("completeMessage", completeMessage);
    fields("showArrows", showArrows);
}

std::string RouteTracker::RouteName() const {
    return TrimmedOr(routeName, "Route");
}

void RouteTracker::OnModuleEnabled() {
    OmviraModule::OnModuleEnabled();
    // The handler captures this, so OnModuleDisabled has to reset the subscription.
    imageFound = ImageTargetEvents::Found.Subscribe(
        [this](const ImageTargetItem& item, OmviraObject* content) { OnFound(item, content); });
}

void RouteTracker::OnModeReady(OmviraMode) {
    // Stops that are already loaded stay, because UseStops replaces the whole progress and would
    // wipe what has been found.
    if (progress.Total() == 0) UseStops(Manager()->Config());
    RefreshLine();
}

void RouteTracker::OnModuleDisabled() {
    imageFound.Reset();
    OmviraModule::OnModuleDisabled();
}

void RouteTracker::UseStops(const OmviraConfig& config) {
    std::vector<int> numbers;
    for (const ImageTargetItem* item : RouteStopsInOrder(config.imageTargets)) numbers.push_back(item->routeStop.order);
    progress = RouteProgress(numbers);
}

void RouteTracker::OnFound(const ImageTargetItem& item, OmviraObject* content) {
    const RouteStop& stop = item.routeStop;
    if (!progress.HasStop(stop.order)) return;

    // Marked before any text is made, since the texts print the new count. A stop found again
    // still renews the hint and the info line, but brings no toast.
    const bool isNew = progress.Mark(stop.order);
    lastHint = RouteText::Next(stop);
    if (showArrows && content) RouteStopView::Attach(content->Object(), stop, item.PhysicalSize(), Theme());
    RefreshLine();
    if (isNew) Toast(progress.IsComplete() ? completeMessage : RouteText::Found(stop.order, progress));
}

void RouteTracker::RefreshLine() {
    SetInfoLine(progress.Total() > 0 ? RouteText::Line(RouteName(), progress, lastHint) : "");
}

}  // namespace omvira
