#pragma once

#include "engine/scene/Component.h"
#include "omvira/modules/eco/clean_air/CityPlan.h"

namespace omvira {

/// A plot of the clean-air town. It shows its marker, or the one model that was built on it.
class BuildSlot final : public Component {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] bool Roadside() const { return roadside; }
    [[nodiscard]] CityBuild Built() const { return built; }

    void Clear() { Build(CityBuild::None); }
    void Build(CityBuild build);

private:
    bool roadside = true;
    Ref<SceneObject> marker;
    Ref<SceneObject> tree;
    Ref<SceneObject> bikeLane;
    Ref<SceneObject> busStop;

    CityBuild built = CityBuild::None;
};

}  // namespace omvira
