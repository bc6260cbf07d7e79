/*
 * Hands out materials that can be recoloured without altering the theme, because a theme material
 * is copied before use. The shader name matters only when there is no source to copy.
 */
#include "omvira/core/theme/ThemeMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/utility/OmviraLog.h"

namespace omvira::ThemeMaterials {

MaterialPtr CopyOrCreate(const MaterialPtr& source, std::string_view shaderName) {
    return source ? source->Copy(source->Name()) : Material::Create(Shader::Find(shaderName));
}

MaterialPtr CopyOrWarn(const MaterialPtr& source, std::string_view shaderName) {
    MaterialPtr material = CopyOrCreate(source, shaderName);
    if (!material) OmviraLog::Warning("The theme has no material for '" + std::string(shaderName) + "'. Run Setup.");
    return material;
}

MaterialPtr Plain(const OmviraTheme* theme, const Color& color) {
    // A missing theme and a theme without this material take the same path, to the unlit shader.
    MaterialPtr material = CopyOrCreate(theme ? theme->imageTargetMaterial : nullptr, Shader::Unlit);
    if (!material) return nullptr;

    // The copy brings along the source's texture, which would otherwise show through the colour.
    material->SetMainTexture(nullptr);
    material->SetColor(color);
    return material;
}

}  // namespace omvira::ThemeMaterials
