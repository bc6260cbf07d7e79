#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// A piece of plastic that drifts and tumbles around the place where the scene put it.
class Debris final : public Component {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] const std::string& Kind() const { return kind; }
    [[nodiscard]] float Grams() const { return grams; }
    /// Told when the piece is bagged; may be empty.
    [[nodiscard]] const std::string& Fact() const { return fact; }

    /// Back into the water. The piece lies still until the first call.
    void ResetPiece();

private:
    void Update() override;

    std::string kind = "Plastic bottle";
    float grams = 25.0f;
    std::string fact;
    float drift = 0.12f;  ///< metres

    std::optional<Vector3> home;
    float phase = 0.0f;  ///< radians
};

}  // namespace omvira
