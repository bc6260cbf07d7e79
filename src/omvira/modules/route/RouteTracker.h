#pragma once

#include <string>

#include "omvira/modules/OmviraModule.h"
#include "omvira/modules/route/RouteProgress.h"

namespace omvira {

class OmviraObject;
struct ImageTargetItem;
struct OmviraConfig;

/// Makes a route of the image targets that have a stop number. It counts those that the user finds, in any order,
/// and shows the way on from each. What has been found outlasts a disable.
class RouteTracker final : public OmviraModule {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] std::string RouteName() const;
    [[nodiscard]] const RouteProgress& Progress() const { return progress; }

private:
    void OnModuleEnabled() override;
    void OnModeReady(OmviraMode mode) override;
    void OnModuleDisabled() override;

    void UseStops(const OmviraConfig& config);
    void OnFound(const ImageTargetItem& item, OmviraObject* content);
    void RefreshLine();

    std::string routeName = "School Route";
    std::string completeMessage = "Route complete! You found every stop.";
    bool showArrows = true;

    RouteProgress progress;
    std::string lastHint;
    Subscription imageFound;
};

}  // namespace omvira
