#include "app/files/JsonFile.h"

#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/Prelude.h"
#include "app/files/JsonLayout.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"

namespace app {
namespace {

static_assert(JsonFile::MaxNesting == JsonLayout::MaxNesting);

std::string Placed(const std::optional<TextPlace>& where, const std::string& place) {
    const std::string named = place.empty() ? "top level" : place;
    return where ? fmt::format("{}, {}", where->Described(), named) : named;
}

/// The parser's verdict, in a pass that builds nothing. The layout tells each mistake in an author's words, so this
/// only speaks for what the layout has let through.
class SyntaxCheck final : public Json::json_sax_t {
public:
    SyntaxCheck(const std::string& filePath, const JsonLayout& fileLayout) : path(filePath), layout(fileLayout) {}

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
        if (!levels.back().keys.insert(name).second) {
            throw FileError(path, Placed(layout.KeyAt(Place()), Place()), "expected each key only once");
        }
        return true;
    }

    bool parse_error(std::size_t bytesRead, const std::string&, const Json::exception&) override {
        if (const auto& mistake = layout.FirstMistake()) {
            throw FileError(path, mistake->where.Described(), mistake->problem);
        }
        throw FileError(path, layout.PlaceOf(std::max<std::size_t>(bytesRead, 1) - 1).Described(),
                        "this is not JSON as the files take it: look for a missing comma, bracket or double quote");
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
    const JsonLayout& layout;
    std::vector<Level> levels;
};

}  // namespace

JsonFile::JsonFile(std::string filePath, const FileKind& kind)
    : path(std::move(filePath)), layout(std::make_unique<JsonLayout>(ReadFile(path, kind))) {
    constexpr bool Strictly = true;
    constexpr bool WithComments = true;
    const auto& mistake = layout->FirstMistake();
    if (mistake && !mistake->isSyntax) {
        const std::string where =
            mistake->place.empty() ? mistake->where.Described() : Placed(mistake->where, mistake->place);
        throw FileError(path, where, mistake->problem);
    }

    // The parser has the last word on what is JSON: the layout's account of a mistake is told only when it agrees.
    SyntaxCheck check(path, *layout);
    Json::sax_parse(layout->Text(), &check, Json::input_format_t::json, Strictly, WithComments);
    root = std::make_unique<Json>(Json::parse(layout->Text(), nullptr, Strictly, WithComments));
}

JsonFile::~JsonFile() = default;

std::string JsonFile::Where(const std::string& place) const {
    return Placed(layout->ValueAt(place), place);
}

std::string JsonFile::WhereKey(const std::string& place) const {
    return Placed(layout->KeyAt(place), place);
}

}  // namespace app
