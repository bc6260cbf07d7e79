#include "app/files/AssetLibrary.h"

#include "engine/core/FileError.h"

namespace app {

std::shared_ptr<void> AssetLibrary::Load(std::type_index type, JsonValue& value) {
    Asset& asset = byPlace[value.Identity()];
    if (!asset) asset = readers.at(type)(value);
    return asset;
}

std::optional<std::string> AssetLibrary::PathOf(const void* asset) const {
    for (const auto& [key, made] : byPath) {
        if (made.get() == asset) return key.second;
    }
    return std::nullopt;
}

JsonValue AssetLibrary::Open(const std::string& path, const FileKind& kind) {
    return {*files.emplace_back(std::make_unique<JsonFile>(path, kind)), *this};
}

AssetLibrary::Asset AssetLibrary::LoadFile(std::type_index type, JsonValue& value,
                                           const std::function<Asset(const std::string&)>& load) {
    const std::string path = value.AsPath();
    Asset& asset = byPath[{type, path}];
    try {
        if (!asset) asset = load(path);
    } catch (const FileError& error) {
        value.Fail(error.what());
    }
    return asset;
}

}  // namespace app
