#pragma once

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// A place in the heat scout's forest where a watchtower can be built.
class TowerSite final : public Component {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] bool Built() const { return isBuilt; }
    /// How far its tower sees, in metres.
    [[nodiscard]] float Radius() const { return radius; }

    void ResetSite() { SetBuilt(false); }
    void Build() { SetBuilt(true); }

private:
    void SetBuilt(bool built);

    Ref<SceneObject> marker;  ///< shown until the tower stands
    Ref<SceneObject> tower;
    float radius = 1.4f;

    bool isBuilt = false;
};

}  // namespace omvira
