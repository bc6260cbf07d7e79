#pragma once

#include "app/files/JsonValue.h"
#include "engine/authoring/Fields.h"

namespace app {

/// The fields of one or more records that lie over each other, as an instance lies over its template.
class JsonRecord final : public Fields {
public:
    /// At least one layer, bottom first.
    explicit JsonRecord(std::vector<JsonValue> layers);

    /// The topmost value of that key.
    JsonValue* Find(std::string_view name) override;
    JsonValue& Get(std::string_view name) override;

    /// What each layer gives for that key, bottom first.
    std::vector<JsonValue> FindAll(std::string_view name);

    /// Call last: a key is known once it has been asked for.
    void RefuseUnknownKeys() const;

private:
    void NoteKnown(std::string_view name);

    std::vector<JsonValue> members;
    JsonValue top;
    std::vector<std::string> knownKeys;
};

}  // namespace app
