#include "platform/models/GltfMaterials.h"

#include <map>

#include <fmt/core.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "platform/pictures/Pictures.h"

namespace platform {
namespace {

TextureSettings ReadSampler(const GltfFile& file, int index, const std::string& place) {
    if (index < 0) return {.repeats = true};
    const tinygltf::Sampler& sampler = file.At(file.Content().samplers, index, place, "a sampler");
    const bool isNearest = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
    return {.filter = isNearest ? TextureFilter::Nearest : TextureFilter::Trilinear,
            .repeats = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE};
}

TexturePtr ReadTexture(const GltfFile& file, int index, const std::string& place) {
    const tinygltf::Texture& texture = file.At(file.Content().textures, index, place, "a texture");
    const std::string own = Place("textures", index);
    const tinygltf::Image& image = file.At(file.Content().images, texture.source, own, "an image");
    const std::string imagePlace = Place("images", texture.source);
    const std::string_view bytes =
        image.bufferView >= 0 ? file.ViewBytes(image.bufferView, imagePlace)
                              : std::string_view(reinterpret_cast<const char*>(image.image.data()), image.image.size());
    return std::make_shared<Texture>(image.name, DecodePicture(bytes, file.Path() + ": " + imagePlace),
                                     ReadSampler(file, texture.sampler, own));
}

Color ReadFactor(const std::vector<double>& factor, Vector4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(factor); ++i) fallback[i] = static_cast<float>(Clamp(factor[i], 0.0, 1.0));
    return ColorOfLinear(fallback);
}

MaterialPtr CreateMaterial(const tinygltf::Material& source, TexturePtr baseMap) {
    const bool isUnlit = source.extensions.contains("KHR_materials_unlit");
    MaterialPtr material = Material::Create(Shader::Find(isUnlit ? Shader::Unlit : Shader::Lit));
    if (!material) return nullptr;

    material->SetName(source.name);
    material->SetColor(ReadFactor(source.pbrMetallicRoughness.baseColorFactor, Vector4(1.0f)));
    material->SetMainTexture(std::move(baseMap));
    // Without its texture, a glow that is meant for a few spots would cover the whole surface.
    if (source.emissiveTexture.index < 0) material->Set(Property::EmissionColor, ReadFactor(source.emissiveFactor, {}));
    if (source.doubleSided) material->Set(Property::Cull, CullMode::Off);
    if (source.alphaMode == "BLEND" || source.alphaMode == "MASK") material->MakeTransparent();
    return material;
}

}  // namespace

/// Each texture decodes its image anew, so that the pictures of a small file could fill any memory.
std::vector<MaterialPtr> ReadMaterials(const GltfFile& file) {
    std::map<int, TexturePtr> textures;
    std::vector<MaterialPtr> materials;
    std::int64_t pixels = 0;
    for (const tinygltf::Material& source : file.Content().materials) {
        const int index = source.pbrMetallicRoughness.baseColorTexture.index;
        TexturePtr& baseMap = textures[index];
        const std::string place = Place("materials", materials.size());
        if (!baseMap && index >= 0) {
            baseMap = ReadTexture(file, index, place);
            pixels += std::int64_t{baseMap->Pixels().width} * baseMap->Pixels().height;
            if (pixels > MaxPixelsInAll) {
                file.Refuse(place, fmt::format("a model of at most {} megapixels in all its pictures",
                                               MaxPixelsInAll / PixelsPerMegapixel));
            }
        }
        materials.push_back(CreateMaterial(source, baseMap));
    }
    return materials;
}

Color ColorOfLinear(const Vector4& linear) {
    return {LinearToSrgb(linear.x), LinearToSrgb(linear.y), LinearToSrgb(linear.z), linear.w};
}

}  // namespace platform
