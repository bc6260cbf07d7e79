#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
constexpr auto NamesOf(LightType) {
    return Names("Directional", "Point", "Spot");
}

/// Directional and spot lights shine along their object's +z. Nothing casts a shadow.
class Light final : public Component {
public:
    void ListFields(Fields& fields) override;

    LightType type = LightType::Directional;
    Color color = Colors::White;
    float intensity = 1.0f;
    float range = 10.0f;      ///< metres; point and spot
    float spotAngle = 30.0f;  ///< degrees across the whole cone
};

}  // namespace engine
