#include "app/files/EngineAssets.h"

#include <filesystem>

#include <fmt/core.h>

#include "app/files/AssetLibrary.h"
#include "engine/authoring/Fields.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/media/AudioClip.h"
#include "engine/media/VideoClip.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "platform/media/SoundFile.h"
#include "platform/media/VideoFile.h"
#include "platform/models/ModelFile.h"
#include "platform/pictures/Pictures.h"

namespace app {
namespace {

constexpr Limits QueueLimits{0.0f, 5000.0f};

/// The pixels of the pictures that a library has made, which it keeps for its life.
class PictureBudget {
public:
    /// Throws a `FileError` for the picture that would hold more than all may.
    void Spend(const std::string& path, std::int64_t pixels) {
        spent += pixels;
        if (spent > platform::MaxPixelsInAll) {
            throw FileError(
                path, "",
                fmt::format("expected at most {} megapixels ({} pixels) in all the pictures of a scene, "
                            "and this one makes {}",
                            platform::MaxPixelsInAll / platform::PixelsPerMegapixel, platform::MaxPixelsInAll, spent));
        }
    }

private:
    std::int64_t spent = 0;
};

std::int64_t PixelsOf(const Texture& texture) {
    return std::int64_t{texture.Pixels().width} * texture.Pixels().height;
}

TexturePtr LoadTexture(const std::string& path, const TextureSettings& settings, PictureBudget& budget) {
    auto texture =
        std::make_shared<Texture>(std::filesystem::path(path).stem().string(), platform::LoadPicture(path), settings);
    budget.Spend(path, PixelsOf(*texture));
    return texture;
}

TexturePtr ReadTexture(AssetLibrary& assets, PictureBudget& budget, JsonValue& value) {
    if (value.IsText()) {
        return assets.FromFile<Texture>(value, [&budget](auto& path) { return LoadTexture(path, {}, budget); });
    }

    TexturePtr picture;
    TextureSettings settings;
    value.AsRecord([&](Fields& fields) {
        fields.Require("file", picture);
        if (!picture) fields.Get("file").Refuse("the path of a picture");
        fields("repeats", settings.repeats);
        fields("filter", settings.filter);
    });
    // A record holds a copy of the file's pixels, with its own settings.
    try {
        budget.Spend(assets.PathOf(picture.get()).value_or(picture->Name()), PixelsOf(*picture));
    } catch (const FileError& error) {
        value.Fail(error.what());
    }
    return std::make_shared<Texture>(picture->Name(), picture->Pixels(), settings);
}

ShaderPtr ReadShader(JsonValue& value) {
    const std::vector<ShaderPtr>& shaders = Scene::Current().Ports().shaders->All();
    std::vector<std::string_view> names;
    for (const ShaderPtr& shader : shaders) names.push_back(shader->name);
    return shaders[value.AsChoice(names)];
}

/// The shader's defaults say which properties there are, and of what type.
void ListProperties(Fields& fields, Material& material) {
    for (PropertyBlock::Entry property : material.Shader()->defaults.Entries()) {
        std::visit([&](auto& value) { fields(property.name, value); }, property.value);
        material.Set(property.name, property.value);
    }
}

MaterialPtr ReadMaterial(JsonValue& value) {
    MaterialPtr material;
    value.AsRecord([&](Fields& fields) {
        ShaderPtr shader;
        fields.Require("shader", shader);
        if (!shader) fields.Get("shader").Refuse("the name of a shader");
        material = Material::Create(shader);

        if (AuthoredValue* name = fields.Find("name")) material->SetName(name->AsText());
        if (AuthoredValue* queue = fields.Find("queue")) material->SetRenderQueue(queue->AsInt(QueueLimits));
        if (AuthoredValue* properties = fields.Find("properties")) {
            properties->AsRecord([&](Fields& inner) { ListProperties(inner, *material); });
        }
    });
    return material;
}

}  // namespace

void DefineEngineAssets(AssetLibrary& assets, platform::VideoPacing videoPacing) {
    const auto budget = std::make_shared<PictureBudget>();
    assets.Define<Texture>([&assets, budget](JsonValue& value) { return ReadTexture(assets, *budget, value); });
    assets.Define<const Shader>(ReadShader);
    assets.Define<Material>(ReadMaterial);
    assets.DefineFile<const AudioClip>(platform::LoadAudioClip);
    assets.DefineFile<const VideoClip>([videoPacing](auto& path) {
        NoteFileRead(path);
        return platform::LoadVideoClip(path, videoPacing);
    });
    const auto modelData = std::make_shared<platform::ModelData>();
    assets.DefineFile<ModelAsset>([budget, modelData](auto& path) {
        platform::CountedModel model = platform::LoadCountedModel(path, *modelData);
        budget->Spend(path, model.pixelCount);
        return std::make_shared<ModelAsset>(ModelAsset{std::move(model.prefab), model.nodeCount});
    });
}

}  // namespace app
