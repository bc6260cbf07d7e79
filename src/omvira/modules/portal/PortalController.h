#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "omvira/modules/PlacedModule.h"
#include "omvira/modules/portal/PortalCrossing.h"

namespace omvira {

/// The portal module: a door on the module's origin that leads into the authored world on its −z side.
///
/// Nothing of that world is ever switched off. From outside, a shell that writes only depth hides it, and the doorway
/// clears the depth again, that of the real room included.
class PortalController final : public PlacedModule {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] PortalState State() const { return crossing ? crossing->State() : PortalState::Outside; }
    [[nodiscard]] float DoorWidth() const { return doorWidth; }
    [[nodiscard]] float DoorHeight() const { return doorHeight; }
    [[nodiscard]] const Vector3& WorldSize() const { return worldSize; }
    [[nodiscard]] SceneObject* InsideWorld() const { return insideWorld; }

private:
    void OnModeReady(OmviraMode mode) override;
    void OnPlaced() override;
    void LateUpdate() override;
    void OnModuleDisabled() override;

    void BuildParts();
    [[nodiscard]] SceneObject* Part(std::string name, MeshPtr mesh, MaterialPtr material) const;
    void ApplyState() const;
    void WalkUpToDoor();

    float doorWidth = 1.2f;  ///< metres
    float doorHeight = 2.2f;
    Vector3 worldSize{6.0f, 3.0f, 6.0f};
    Color skyColor{0.45f, 0.7f, 0.95f, 1.0f};
    Ref<SceneObject> insideWorld;

    std::optional<PortalCrossing> crossing;
    Ref<SceneObject> shell;
    Ref<SceneObject> doorClear;
    Ref<SceneObject> doorOccluder;
    Ref<SceneObject> sky;
};

}  // namespace omvira
