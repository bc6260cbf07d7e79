#pragma once

#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

/// Takes taps before selection and placement do. See `InteractionController::PushTapHandler`.
class ITapHandler {
public:
    virtual ~ITapHandler() = default;

    /// Asked when a press begins. The handler that says yes gets that tap, whatever it says later.
    [[nodiscard]] virtual bool WantsTap() const = 0;

    virtual void OnTap(const Vector2& screenPosition) = 0;
};

}  // namespace omvira
