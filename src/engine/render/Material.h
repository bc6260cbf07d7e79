#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderState.h"

namespace engine {

/// A shader with a render queue and values for its properties.
class Material {
public:
    /// With the shader's name, queue and defaults; none for a missing shader.
    static MaterialPtr Create(const ShaderPtr& shader);

    [[nodiscard]] MaterialPtr Copy(std::string copyName) const;

    /// How many materials exist.
    [[nodiscard]] static int LiveCount();

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    [[nodiscard]] const ShaderPtr& Shader() const { return shader; }

    [[nodiscard]] int RenderQueue() const { return renderQueue; }
    void SetRenderQueue(int queue) { renderQueue = queue; }

    [[nodiscard]] bool HasProperty(std::string_view property) const { return properties.Find(property) != nullptr; }
    [[nodiscard]] const PropertyBlock& Properties() const { return properties; }

    /// A property that the shader lacks, or has with another type, is skipped silently.
    void Set(std::string_view property, PropertyValue value);

    /// For the codes of the render state: `Set(Property::Cull, CullMode::Off)`.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Set(std::string_view property, Enum code) { Set(property, static_cast<float>(code)); }

    /// A default `T` when the shader has no such property.
    template <class T>
    [[nodiscard]] T Get(std::string_view property) const {
        const T* value = std::get_if<T>(properties.Find(property));
        return value ? *value : T{};
    }

    /// Blended by its alpha, far to near, and hiding nothing.
    void MakeTransparent();

    void SetColor(const Color& color) { Set(Property::BaseColor, color); }
    /// None draws as white.
    void SetMainTexture(TexturePtr texture) { Set(Property::BaseMap, std::move(texture)); }
    void SetTiling(const Vector2& scale, const Vector2& offset = {}) {
        Set(Property::BaseMapTiling, Vector4(scale, offset));
    }

private:
    Material() = default;
    Material(const Material&) = default;

    static MaterialPtr Own(Material* created);

    std::string name;
    ShaderPtr shader;
    int renderQueue = 0;
    PropertyBlock properties;
};

}  // namespace engine
