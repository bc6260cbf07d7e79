#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace app {

/// Keeps keys in the author's order, which is the order in which components wake.
using Json = nlohmann::ordered_json;

/// A parsed file of JSON with comments.
class JsonFile {
public:
    static constexpr std::size_t MaxNesting = 64;

    /// Throws a `FileError` for a file that is missing, malformed, nested too deeply or gives a key twice.
    explicit JsonFile(std::string filePath);
    ~JsonFile();

    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] const Json& Root() const { return *root; }

private:
    std::string path;
    std::unique_ptr<Json> root;
};

}  // namespace app
