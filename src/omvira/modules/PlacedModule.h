#pragma once

#include <optional>
#include <string>

#include "omvira/modules/OmviraModule.h"

namespace omvira {

class ModulePlacement;

/// A module that a `ModulePlacement` on the same object puts into the room. Without one it logs an error and never
/// becomes ready.
class PlacedModule : public OmviraModule {
public:
    [[nodiscard]] ModulePlacement* Placement() const { return placement; }
    [[nodiscard]] bool IsPlaced() const;

    /// The error that it logs as it wakes without a `ModulePlacement` beside it; none while it has one.
    [[nodiscard]] std::optional<std::string> MissingPlacement() const;
    /// For a reader that has told the missing placement at the module's place in a file, so that it is told once.
    void SetMissingPlacementTold() { isMissingPlacementTold = true; }

protected:
    /// After every placement, whether or not this module is enabled or ready by then.
    virtual void OnPlaced() = 0;

    /// An override calls this version.
    void Awake() override;

private:
    void OnModuleEnabled() final;

    Ref<ModulePlacement> placement;
    Subscription placed;
    bool isMissingPlacementTold = false;
};

}  // namespace omvira
