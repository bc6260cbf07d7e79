#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Drives to and fro between two points in its parent's space, with +z ahead.
class TrafficCar final : public Component {
public:
    void ListFields(Fields& fields) override;

private:
    void Update() override;

    Vector3 from;
    Vector3 to;
    float speed = 0.5f;      ///< metres a second
    float travelled = 0.0f;  ///< metres, there and back
};

}  // namespace omvira
