#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include <nlohmann/json_fwd.hpp>

#include "app/files/FileKinds.h"

namespace app {

class JsonLayout;
class JsonPath;

/// Keeps keys in the author's order, which is the order in which components wake.
using Json = nlohmann::ordered_json;

/// A parsed file of JSON with comments, which knows where each of its values stands.
class JsonFile {
public:
    static constexpr std::size_t MaxNesting = 80;  ///< as `JsonLayout` counts

    /// Throws a `FileError` for a file that is missing, too large for its kind, malformed, nested too deeply or gives a
    /// key twice.
    explicit JsonFile(std::string filePath, const engine::FileKind& kind = FileKinds::Scene);
    ~JsonFile();

    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] const Json& Root() const { return *root; }

    /// How a message names the place of a value: its line and column, then its path as written in messages
    /// ("objects[0].scale"), so that an author finds it in an editor and sees what it belongs to. The line and column
    /// are found anew for each message, by walking the text.
    [[nodiscard]] std::string Where(const JsonPath& path) const;
    /// The same for the key of a member, for a message about the key itself.
    [[nodiscard]] std::string WhereKey(const JsonPath& path) const;

    /// True the first time that it is asked for that value: a template's values are read again for each object made
    /// from it, and a warning about one is told once.
    [[nodiscard]] bool IsFirstWarningAt(const Json& value) const { return warned.insert(&value).second; }

private:
    std::string path;
    std::unique_ptr<JsonLayout> layout;
    std::unique_ptr<Json> root;
    mutable std::unordered_set<const Json*> warned;
};

}  // namespace app
