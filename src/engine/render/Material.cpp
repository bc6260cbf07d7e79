#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

MaterialPtr Material::Create(const ShaderPtr& shader) {
    if (!shader) return nullptr;
    MaterialPtr material(new Material());
    material->name = shader->name;
    material->shader = shader;
    material->renderQueue = shader->renderQueue;
    material->properties = shader->defaults;
    return material;
}

MaterialPtr Material::Copy(std::string copyName) const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = std::move(copyName);
    return copy;
}

void Material::Set(std::string_view property, PropertyValue value) {
    const PropertyValue* present = properties.Find(property);
    if (present && present->index() == value.index()) properties.Set(property, std::move(value));
}

}  // namespace engine
