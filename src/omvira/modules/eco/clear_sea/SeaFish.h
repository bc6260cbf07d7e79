#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Swims a circle in its parent's space, with +z ahead.
class SeaFish final : public Component {
public:
    void ListFields(Fields& fields) override;

    /// The share of the debris that must be bagged before it shows.
    [[nodiscard]] float ReturnsAt() const { return returnsAt; }

private:
    void Update() override;

    [[nodiscard]] Vector3 OnCircle(float radians) const;

    Vector3 centre;
    float radius = 0.8f;  ///< metres
    float speed = 0.5f;   ///< radians a second; a negative one swims the other way round
    float returnsAt = 0.0f;
    float angle = 0.0f;  ///< radians
};

}  // namespace omvira
