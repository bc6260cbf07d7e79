#include "app/files/JsonFile.h"

#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/Prelude.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"

namespace app {
namespace {

std::string LineAndColumn(std::string_view text, std::size_t bytesRead) {
    const std::string_view before = text.substr(0, std::max<std::size_t>(bytesRead, 1) - 1);
    const std::size_t lineStart = before.rfind('\n') + 1;
    return fmt::format("line {}, column {}", std::count(before.begin(), before.end(), '\n') + 1,
                       before.size() - lineStart + 1);
}

/// The parser's message without its error code and its own account of the place.
std::string Reason(const std::string& message) {
    const std::size_t dash = message.find(" - ");
    return message.substr((dash == std::string::npos ? message.find("] ") + 2 : dash + 3));
}

/// A first pass over the text that builds nothing, so that no file can exhaust the stack or lose a value silently.
/// The parser fixes the names of its callbacks.
class SyntaxCheck final : public Json::json_sax_t {
public:
    SyntaxCheck(const std::string& filePath, std::string_view fileText) : path(filePath), text(fileText) {}

    bool null() override { return CountValue(); }
    bool boolean(bool) override { return CountValue(); }
    bool number_integer(number_integer_t) override { return CountValue(); }
    bool number_unsigned(number_unsigned_t) override { return CountValue(); }
    bool number_float(number_float_t, const string_t&) override { return CountValue(); }
    bool string(string_t&) override { return CountValue(); }
    bool binary(binary_t&) override { return CountValue(); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        levels.back().key = name;
        if (!levels.back().keys.insert(name).second) throw FileError(path, Place(), "expected each key only once");
        return true;
    }

    bool parse_error(std::size_t bytesRead, const std::string&, const Json::exception& error) override {
        throw FileError(path, LineAndColumn(text, bytesRead), fmt::format("expected JSON ({})", Reason(error.what())));
    }

private:
    /// A list, or a record once it has a key.
    struct Level {
        std::set<std::string> keys;
        std::string key;
        int values = 0;
    };

    bool CountValue() {
        if (!levels.empty()) ++levels.back().values;
        return true;
    }

    bool Open() {
        if (levels.size() == JsonFile::MaxNesting) {
            throw FileError(path, Place(), fmt::format("expected at most {} levels of nesting", JsonFile::MaxNesting));
        }
        levels.emplace_back();
        return true;
    }

    bool Close() {
        levels.pop_back();
        return CountValue();
    }

    [[nodiscard]] std::string Place() const {
        std::string place;
        for (const Level& level : levels) {
            place += level.keys.empty() ? fmt::format("[{}]", level.values) : (place.empty() ? "" : ".") + level.key;
        }
        return place;
    }

    const std::string& path;
    std::string_view text;
    std::vector<Level> levels;
};

}  // namespace

JsonFile::JsonFile(std::string filePath) : path(std::move(filePath)) {
    constexpr bool Strictly = true;
    constexpr bool WithComments = true;
    const std::string text = ReadFile(path);
    SyntaxCheck check(path, text);
    Json::sax_parse(text, &check, Json::input_format_t::json, Strictly, WithComments);
    root = std::make_unique<Json>(Json::parse(text, nullptr, Strictly, WithComments));
}

JsonFile::~JsonFile() = default;

}  // namespace app
