/*
 * Ties a module to the ModulePlacement on its object. Awake finds it and subscribes to its
 * placements, and has to run before the module is enabled, because enabling depends on the result.
 */
#include "omvira/modules/PlacedModule.h"

#include "engine/scene/SceneObject.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/modules/ModulePlacement.h"

namespace omvira {

bool PlacedModule::IsPlaced() const {
    return placement && placement->IsPlaced();
}

std::optional<std::string> PlacedModule::MissingPlacement() const {
    if (Object().GetComponent<ModulePlacement>()) return std::nullopt;
    return "'" + Object().Name() + "' needs a ModulePlacement beside its " + ComponentName(typeid(*this)) + ".";
}

void PlacedModule::Awake() {
    placement = Object().GetComponent<ModulePlacement>();
    if (placement) {
        placed = placement->Placed.Subscribe([this](const Pose&) { OnPlaced(); });
    } else if (!isMissingPlacementTold) {
        OmviraLog::Error(*MissingPlacement());
    }
}

void PlacedModule::OnModuleEnabled() {
    // Skipping the base version leaves the manager unset, so TryReady gives up even after the
    // module has started.
    if (placement) OmviraModule::OnModuleEnabled();
}

}  // namespace omvira
