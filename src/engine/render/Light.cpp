/*
 * Lists the light's settings by name for `Fields`, the three plain numbers with their limits.
 */
#include "engine/render/Light.h"

#include "engine/authoring/Fields.h"

namespace engine {

void Light::ListFields(Fields& fields) {
    fields("type", type);
    fields("color", color);
    fields("intensity", intensity, {0.0f, 100.0f});
    fields("range", range, {0.01f, 1000.0f});
    fields("spotAngle", spotAngle, {1.0f, 179.0f});
}

}  // namespace engine
