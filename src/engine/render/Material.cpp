/*
 * Makes materials from a shader's defaults and lets their properties change only within what that
 * shader declares. Creating and copying both go through `Own`, whose deleter keeps the live count
 * right.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {
namespace {

int liveCount = 0;

}  // namespace

MaterialPtr Material::Create(const ShaderPtr& shader) {
    if (!shader) return nullptr;
    MaterialPtr material = Own(new Material());
    material->name = shader->name;
    material->shader = shader;
    material->renderQueue = shader->renderQueue;
    // `Set` never adds a property, so these defaults fix which names and types the material has.
    material->properties = shader->defaults;
    return material;
}

MaterialPtr Material::Copy(std::string copyName) const {
    MaterialPtr copy = Own(new Material(*this));
    copy->name = std::move(copyName);
    return copy;
}

MaterialPtr Material::Own(Material* created) {
    ++liveCount;
    return MaterialPtr(created, [](const Material* material) {
        --liveCount;
        delete material;
    });
}

int Material::LiveCount() {
    return liveCount;
}

void Material::Set(std::string_view property, PropertyValue value) {
    const PropertyValue* present = properties.Find(property);
    // The index tells the type held: a colour given to a float property is dropped.
    if (present && present->index() == value.index()) properties.Set(property, std::move(value));
}

void Material::MakeTransparent() {
    Set(Property::Blend, 1.0f);
    Set(Property::ZWrite, 0.0f);
    // The queue changes even when the shader has neither property.
    renderQueue = RenderQueue::Transparent;
}

}  // namespace engine
