#pragma once

#include "ar/Prelude.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace ar {

class SimulatedPhone;

/// Lets the user carry a simulated phone: W, A, S and D walk, and the mouse turns it while its right button is held.
class PhoneCarrier final : public Component {
public:
    static constexpr float WalkSpeed = 0.6f;  ///< metres a second: slow enough for a scan
    static constexpr float DegreesPerPixel = 0.12f;
    static constexpr float MaxPitch = 85.0f;  ///< degrees
    static constexpr float Clearance = 0.3f;  ///< metres kept to whatever is in the way

    /// The phone outlives the scene.
    explicit PhoneCarrier(SimulatedPhone& carriedPhone) : phone(carriedPhone) {}

private:
    void Update() override;

    [[nodiscard]] bool IsClear(const Vector3& from, const Vector3& step) const;

    SimulatedPhone& phone;
};

}  // namespace ar
