/*
 * Reads a look from a record's fields and turns looks into shared materials. ObjectBuilder lists
 * the fields over its own copy of the parent's look, then passes the result to LookMaterials::For.
 * That makes a material the first time a look is asked for and hands out the same one for an equal
 * look later.
 */
#include "app/files/Look.h"

#include "engine/authoring/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace app {
namespace {

MaterialPtr CreateMaterial(const Look& look) {
    MaterialPtr material = Material::Create(Shader::Find(look.unlit ? Shader::Unlit : Shader::Lit));
    if (!material) return nullptr;

    material->SetColor(look.color);
    material->SetMainTexture(look.texture);
    material->SetTiling(look.tiling);
    material->Set(Property::EmissionColor, look.emission);
    material->Set(Property::Cull, look.twoSided ? CullMode::Off : CullMode::Back);
    if (look.color.a < 1.0f) material->MakeTransparent();
    return material;
}

}  // namespace

void Look::ListFields(Fields& fields) {
    fields("color", color);
    fields("emission", emission);
    fields("texture", texture);
    // Found by hand rather than listed, so that the value is still there to refuse after the read.
    if (AuthoredValue* value = fields.Find("tiling")) {
        Fields::Read(*value, tiling, {});
        // A picture tiled 0 times shows a single one of its pixels.
        if (tiling.x == 0.0f || tiling.y == 0.0f) value->Refuse("a tiling other than 0 on both axes (1 shows it once)");
    }
    fields("unlit", unlit);
    fields("twoSided", twoSided);
    fields("material", material);
}

MaterialPtr LookMaterials::For(const Look& look) {
    if (look.material) return look.material;
    for (const auto& [knownLook, material] : known) {
        if (knownLook == look) return material;
    }
    // A null material is kept too, so a look that got none is not tried again.
    return known.emplace_back(look, CreateMaterial(look)).second;
}

}  // namespace app
