/*
 * Makes the engine's materials from those of a glTF model, with base maps decoded from its
 * pictures. `ReadMaterials` goes through them in order with a single `ModelPictures`, so that
 * textures, decoded pixels and the running count of pixels are shared between materials. Factors
 * are clamped by `ReadFactor` and converted by `ColorOfLinear`. A bad index or too many pixels
 * ends the whole read with an exception.
 */
#include "platform/models/GltfMaterials.h"

#include <map>
#include <tuple>

#include <fmt/core.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "platform/pictures/Pictures.h"

namespace platform {
namespace {

// A texture without a sampler repeats, as glTF has it. The filter follows `magFilter` and the
// wrapping `wrapS`; a mirrored repeat counts as a plain one.
TextureSettings ReadSampler(const GltfFile& file, int index, const std::string& place) {
    if (index < 0) return {.repeats = true};
    const tinygltf::Sampler& sampler = file.At(file.Content().samplers, index, place, "a sampler");
    const bool isNearest = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
    return {.filter = isNearest ? TextureFilter::Nearest : TextureFilter::Trilinear,
            .repeats = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE};
}

/// The pictures of a model, each decoded once however many textures name it.
class ModelPictures {
public:
    explicit ModelPictures(const GltfFile& gltfFile) : file(gltfFile) {}

    // The keys are bare pointers and keep no texture alive.
    [[nodiscard]] const std::map<const Texture*, int>& ImageOf() const { return imageOf; }

    /// `place` names the material, which is refused when the model's pictures would hold more than all may.
    TexturePtr TextureOf(int index, const std::string& place) {
        const tinygltf::Texture& texture = file.At(file.Content().textures, index, place, "a texture");
        const std::string own = Place("textures", index);
        const tinygltf::Image& image = file.At(file.Content().images, texture.source, own, "an image");
        const TextureSettings settings = ReadSampler(file, texture.sampler, own);
        // The key holds what sets two textures apart here: image, filter and wrapping. A new key
        // makes an empty entry, which is filled through this reference further down.
        TexturePtr& made = textures[{texture.source, settings.filter, settings.repeats}];
        if (made) return made;

        // Textures that differ only in their sampler share the image, and each holds its pixels.
        const TexturePtr& first = firstOfImage[texture.source];
        // If two textures show image 3, one nearest and one trilinear, it is decoded once, and
        // both are mapped to 3 in `imageOf`.
        made = std::make_shared<Texture>(image.name, first ? first->Pixels() : Decode(texture.source, place), settings);
        if (!first) firstOfImage[texture.source] = made;
        imageOf[made.get()] = texture.source;
        return made;
    }

private:
    Image Decode(int index, const std::string& place) {
        const tinygltf::Image& image = file.Content().images[index];
        const std::string imagePlace = Place("images", index);
        // `KeepEncoded` stored the bytes of images outside buffer views; those in a view are
        // fetched here, where its range is checked.
        const std::string_view bytes =
            image.bufferView >= 0
                ? file.ViewBytes(image.bufferView, imagePlace)
                : std::string_view(reinterpret_cast<const char*>(image.image.data()), image.image.size());
        Image decoded = DecodePicture(bytes, file.Path() + ": " + imagePlace);
        // Widened before the multiplication, since 50000 by 50000 pixels overflow 32 bits.
        pixelCount += std::int64_t{decoded.width} * decoded.height;
        if (pixelCount > MaxPixelsInAll) {
            file.Refuse(place, fmt::format("a model of at most {} megapixels in all its pictures",
                                           MaxPixelsInAll / PixelsPerMegapixel));
        }
        return decoded;
    }

    const GltfFile& file;
    std::map<int, TexturePtr> firstOfImage;
    std::map<std::tuple<int, TextureFilter, bool>, TexturePtr> textures;
    std::map<const Texture*, int> imageOf;
    std::int64_t pixelCount = 0;
};

// Components that the factor lacks keep the fallback: 0.5 and 2.0 over a fallback of ones become
// 0.5, 1, 1, 1 before the conversion.
Color ReadFactor(const std::vector<double>& factor, Vector4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(factor); ++i) fallback[i] = static_cast<float>(Clamp(factor[i], 0.0, 1.0));
    return ColorOfLinear(fallback);
}

MaterialPtr CreateMaterial(const tinygltf::Material& source, TexturePtr baseMap) {
    const bool isUnlit = source.extensions.contains("KHR_materials_unlit");
    MaterialPtr material = Material::Create(Shader::Find(isUnlit ? Shader::Unlit : Shader::Lit));
    // `ReadMaterials` keeps this null in its list, so that later materials stay at the file's
    // indices.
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

ModelMaterials ReadMaterials(const GltfFile& file) {
    ModelPictures pictures(file);
    ModelMaterials read;
    for (const tinygltf::Material& source : file.Content().materials) {
        const int index = source.pbrMetallicRoughness.baseColorTexture.index;
        const std::string place = Place("materials", read.materials.size());
        read.materials.push_back(CreateMaterial(source, index < 0 ? nullptr : pictures.TextureOf(index, place)));
    }
    read.imageOf = pictures.ImageOf();
    return read;
}

// Alpha is a share and no light value, so it is passed on unchanged.
Color ColorOfLinear(const Vector4& linear) {
    return {LinearToSrgb(linear.x), LinearToSrgb(linear.y), LinearToSrgb(linear.z), linear.w};
}

}  // namespace platform
