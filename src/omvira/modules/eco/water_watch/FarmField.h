#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace engine {
class Renderer;
}

namespace omvira {

/// A field whose soil darkens with water, and whose crops grow and green with their health.
class FarmField final : public Component {
public:
    static constexpr float StartHealth = 75.0f;

    void ListFields(Fields& fields) override;

    /// Both are kept within 0…100. A change shows at the next `Draw`.
    [[nodiscard]] float Moisture() const { return moisture; }
    [[nodiscard]] float Health() const { return health; }
    void SetMoisture(float value);
    void SetHealth(float value);

    void ResetField();
    void Draw();

private:
    void DrawPlants();
    void DrawGauge();

    Ref<Renderer> soil;
    Ref<SceneObject> plants;
    Ref<SceneObject> gauge;  ///< scaled along its y, so its origin is the foot of the bar
    Ref<Renderer> gaugeFill;
    float startMoisture = 45.0f;

    std::optional<Vector3> plantScale;  ///< as authored, which is that of healthy crops
    float moisture = 0.0f;
    float health = 0.0f;
};

}  // namespace omvira
