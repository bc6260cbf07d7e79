#include "app/files/JsonFile.h"

#include <unordered_set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/Prelude.h"
#include "app/files/JsonLayout.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"

namespace app {
namespace {

static_assert(JsonFile::MaxNesting == JsonLayout::MaxNesting);

std::string Placed(const std::optional<TextPlace>& where, const JsonPath& path) {
    const std::string named = path.IsTop() ? "top level" : path.Described();
    return where ? fmt::format("{}, {}", where->Described(), named) : named;
}

/// Builds the document in one pass of the parser, which has the last word on what is JSON. The layout tells each
/// mistake in an author's words, so this only speaks for what the layout has let through. A member is appended as it
/// comes: the document's own insert looks for its key first, which takes time in the square of a record's size, and
/// a key given twice is refused here anyway.
class Builder final : public Json::json_sax_t {
public:
    Builder(const std::string& filePath, const JsonLayout& fileLayout) : path(filePath), layout(fileLayout) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        Level& level = levels.back();
        if (!level.keys.insert(name).second) {
            const JsonPath member = PathHere().Member(name);
            throw FileError(path, Placed(layout.KeyAt(member), member), "expected each key only once");
        }
        auto& members = level.node->get_ref<Json::object_t&>();
        members.Json::object_t::Container::emplace_back(std::move(name), nullptr);
        level.member = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t bytesRead, const std::string&, const Json::exception&) override {
        if (const auto& mistake = layout.FirstMistake()) {
            throw FileError(path, mistake->where.Described(), mistake->problem);
        }
        throw FileError(path, layout.PlaceOf(std::max<std::size_t>(bytesRead, 1) - 1).Described(),
                        "this is not JSON as the files take it: look for a missing comma, bracket or double quote");
    }

    Json TakeRoot() { return std::move(root); }

private:
    /// A list or record that is being filled.
    struct Level {
        Json* node = nullptr;
        std::unordered_set<std::string> keys;
        /// Of the key that came last, in a record.
        Json* member = nullptr;
    };

    /// Where it goes, which stays put until its list or record is closed.
    Json* Put(Json value) {
        if (levels.empty()) {
            root = std::move(value);
            return &root;
        }
        Level& level = levels.back();
        if (!level.node->is_array()) return &(*level.member = std::move(value));
        auto& entries = level.node->get_ref<Json::array_t&>();
        entries.push_back(std::move(value));
        return &entries.back();
    }

    bool Add(Json value) {
        Put(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (levels.size() == JsonFile::MaxNesting) {
            const JsonPath here = PathHere();
            throw FileError(path, Placed(std::nullopt, here),
                            fmt::format("expected at most {} levels of nesting", JsonFile::MaxNesting));
        }
        levels.push_back({.node = Put(std::move(container))});
        return true;
    }

    bool Close() {
        levels.pop_back();
        return true;
    }

    /// Of the innermost list or record.
    [[nodiscard]] JsonPath PathHere() const {
        JsonPath here;
        for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
            const Json& node = *levels[i].node;
            here = node.is_array() ? here.Entry(node.size() - 1)
                                   : here.Member(node.get_ref<const Json::object_t&>().back().first);
        }
        return here;
    }

    const std::string& path;
    const JsonLayout& layout;
    std::vector<Level> levels;
    Json root;
};

}  // namespace

JsonFile::JsonFile(std::string filePath, const FileKind& kind)
    : path(std::move(filePath)), layout(std::make_unique<JsonLayout>(ReadFile(path, kind))) {
    constexpr bool Strictly = true;
    constexpr bool WithComments = true;
    const auto& mistake = layout->FirstMistake();
    if (mistake && !mistake->isSyntax) {
        const std::string where = mistake->where.Described() + (mistake->place.empty() ? "" : ", " + mistake->place);
        throw FileError(path, where, mistake->problem);
    }

    // The parser has the last word on what is JSON: the layout's account of a mistake is told only when it agrees.
    Builder builder(path, *layout);
    Json::sax_parse(layout->Text(), &builder, Json::input_format_t::json, Strictly, WithComments);
    root = std::make_unique<Json>(builder.TakeRoot());
}

JsonFile::~JsonFile() = default;

std::string JsonFile::Where(const JsonPath& path) const {
    return Placed(layout->ValueAt(path), path);
}

std::string JsonFile::WhereKey(const JsonPath& path) const {
    return Placed(layout->KeyAt(path), path);
}

}  // namespace app
