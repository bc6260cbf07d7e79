#pragma once

#include "app/files/JsonFile.h"
#include "app/files/JsonLayout.h"
#include "app/files/ObjectScope.h"
#include "engine/authoring/AuthoredValue.h"

namespace app {

class AssetLibrary;

/// A value of a JSON file, with its place. The file and the assets outlive it.
class JsonValue final : public AuthoredValue {
public:
    /// The whole file.
    JsonValue(const JsonFile& jsonFile, AssetLibrary& assetLibrary);

    [[nodiscard]] bool IsNull() const override;
    bool AsBool() override;
    int AsInt(Limits limits) override;
    float AsFloat(Limits limits) override;
    std::string AsText() override;
    /// Warns at its place of a tag that the texts do not read, and of characters that no font draws.
    std::string AsShownText(TextMarkup markup) override;
    Color AsColor() override;
    std::size_t AsChoice(std::span<const std::string_view> words) override;
    void AsNumbers(std::span<float> numbers, Limits limits) override;
    void AsList(const std::function<void(AuthoredValue&)>& readEntry) override;
    void AsRecord(const std::function<void(Fields&)>& listFields) override;
    SceneObject& AsObject() override;
    std::shared_ptr<void> AsAsset(std::type_index type) override;
    [[noreturn]] void Refuse(std::string_view expected) override;
    /// With a note after what was found, such as the name that it seems a slip for.
    [[noreturn]] void Refuse(std::string_view expected, std::string_view note) const;
    /// For a value that has to be a number: a text that holds one is told to lose its quotes, or its unit, which the
    /// field's key and limits tell.
    [[noreturn]] void RefuseNumber(std::string_view expected, Limits limits = {}) const;

    /// The existing local file that it names, relative to the file that it stands in.
    std::string AsPath();

    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsText() const;

    /// Those of a list.
    std::vector<JsonValue> Entries();
    /// Those of a record, in the file's order.
    std::vector<JsonValue> Members();

    /// The key under which it stands in its record.
    [[nodiscard]] const std::string& Key() const { return place.Key(); }
    /// Tells values apart: it is the same each time that this place of the file is read.
    [[nodiscard]] const Json* Identity() const { return node; }

    /// Throws a `FileError` that names this place.
    [[noreturn]] void Fail(const std::string& problem) const;
    /// Names the place of its key instead, for a message about the key.
    [[noreturn]] void FailAtKey(const std::string& problem) const;

    /// Handed on to all that lies within the value.
    ObjectScope scope;

private:
    [[nodiscard]] JsonValue Inner(const Json& innerNode, JsonPath innerPlace) const;
    [[nodiscard]] bool IsNumberWithin(Limits limits) const;
    /// What follows a path that leads to nothing: the path that it seems a slip for, and where a path leads from.
    [[nodiscard]] std::string MissingPathNote(const std::string& written) const;

    const JsonFile* file;
    AssetLibrary* assets;
    const Json* node;
    JsonPath place;
};

}  // namespace app
