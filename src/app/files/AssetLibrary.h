#pragma once

#include <map>
#include <optional>

#include "app/files/JsonValue.h"
#include "engine/core/FileError.h"

namespace app {

/// Makes the assets that authored files name or describe, by their type. Each is made once and then shared.
class AssetLibrary {
public:
    /// An asset that is described in place, or named by a word.
    template <class T>
    void Define(std::function<std::shared_ptr<T>(JsonValue&)> read) {
        readers[typeid(T)] = [read](JsonValue& value) { return Erased(read(value)); };
    }

    /// An asset that is named by the path of its file. `load` gets an absolute path and throws a `FileError`.
    template <class T>
    void DefineFile(std::function<std::shared_ptr<T>(const std::string&)> load) {
        Define<T>([this, load](JsonValue& value) { return FromFile<T>(value, load); });
    }

    /// What `load` makes of the file that the value names.
    template <class T>
    std::shared_ptr<T> FromFile(JsonValue& value, const std::function<std::shared_ptr<T>(const std::string&)>& load) {
        return std::static_pointer_cast<T>(LoadFile(typeid(T), value, [&](auto& path) { return Erased(load(path)); }));
    }

    std::shared_ptr<void> Load(std::type_index type, JsonValue& value);

    /// The absolute path of the file that an asset was made of; none for one that was described in place.
    [[nodiscard]] std::optional<std::string> PathOf(const void* asset) const;

    /// Parses a file, and keeps it for the library's life.
    JsonValue Open(const std::string& path, const FileKind& kind);

    /// Reads a whole file into a record, which is anything with `ListFields`. Throws a `FileError`.
    template <class Record>
    void ReadRecord(const std::string& path, const FileKind& kind, Record& record) {
        Open(path, kind).AsRecord([&](Fields& fields) { record.ListFields(fields); });
    }

    /// The same for the file that a value names, whose mistakes are told as those of the value that named it.
    template <class Record>
    void ReadNamedRecord(JsonValue& value, const FileKind& kind, Record& record) {
        const std::string path = value.AsPath();
        try {
            ReadRecord(path, kind, record);
        } catch (const FileError& error) {
            value.Fail(error.what());
        }
    }

private:
    using Asset = std::shared_ptr<void>;

    template <class T>
    static Asset Erased(std::shared_ptr<T> asset) {
        return std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset));
    }

    Asset LoadFile(std::type_index type, JsonValue& value, const std::function<Asset(const std::string&)>& load);

    std::vector<std::unique_ptr<JsonFile>> files;
    std::map<std::type_index, std::function<Asset(JsonValue&)>> readers;
    std::map<const Json*, Asset> byPlace;
    std::map<std::pair<std::type_index, std::string>, Asset> byPath;
};

}  // namespace app
