#include "app/files/JsonValue.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/files/AssetLibrary.h"
#include "app/files/JsonRecord.h"
#include "app/files/SlipNote.h"
#include "engine/core/FileError.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

std::string Described(const Json& node) {
    if (node.is_object()) return "a record";
    if (node.is_array()) return fmt::format("a list of {}", node.size());
    if (node.is_string()) return fmt::format("\"{}\"", Shown(node.get_ref<const std::string&>()));
    return node.dump();
}

/// The words for a range, as a rule: "from 1 to 10", "above 0 and at most 10".
std::string Range(Limits limits) {
    if (limits.excludesMin) return fmt::format("above {} and at most {}", limits.min, limits.max);
    return fmt::format("from {} to {}", limits.min, limits.max);
}

/// A metre is written as a number alone; these are the units that an author may add to it.
std::optional<double> InMetres(double number, std::string_view unit) {
    if (unit == "m") return number;
    if (unit == "cm") return number / 100.0;
    if (unit == "mm") return number / 1000.0;
    return std::nullopt;
}

/// What is told of a text that holds a number, perhaps with a unit after it. Empty for any other text.
std::string QuotedNumberNote(std::string_view text, std::string_view key) {
    const std::string written = Trimmed(text);
    double number = 0.0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), number);
    if (error != std::errc() || end == written.data() || !std::isfinite(number)) return "";
    const std::string unit = Trimmed(std::string_view(end, written.data() + written.size() - end));
    if (unit.empty()) return ": take the quotes away, as a number stands without them";

    if (key.ends_with("Meters")) {
        const auto metres = InMetres(number, unit);
        return metres ? fmt::format(": the unit is metres, and is not written: write {}", *metres)
                      : std::string(": the unit is metres, and is not written");
    }
    return fmt::format(": a number stands alone, without quotes or unit: write {}",
                       std::string_view(written.data(), end - written.data()));
}

/// The name of a file beside the named one that differs from it only in capitals: what an author who wrote
/// "Meadow.png" for "meadow.png" meant. The folder is searched only so far, as it may hold anything.
std::optional<std::string> SpeltOnDisk(const std::filesystem::path& named) {
    constexpr int MaxEntries = 10000;
    const std::string wanted = named.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entry(named.parent_path(), error);
    for (int seen = 0; !error && entry != std::filesystem::directory_iterator() && seen < MaxEntries; ++seen) {
        const std::string name = entry->path().filename().string();
        if (name.size() == wanted.size() && EditDistance(name, wanted, 0) == 0) return name;
        entry.increment(error);
    }
    return std::nullopt;
}

/// A colon before the first slash makes a URL, such as "https://…" or "tcp:…".
bool IsUrl(std::string_view path) {
    return path.find(':') < path.find('/');
}

}  // namespace

JsonValue::JsonValue(const JsonFile& jsonFile, AssetLibrary& assetLibrary)
    : file(&jsonFile), assets(&assetLibrary), node(&jsonFile.Root()) {}

bool JsonValue::IsNull() const {
    return node->is_null();
}

bool JsonValue::IsNumber() const {
    return node->is_number();
}

bool JsonValue::IsText() const {
    return node->is_string();
}

bool JsonValue::IsNumberWithin(Limits limits) const {
    if (!IsNumber() || std::abs(node->get<double>()) > std::numeric_limits<float>::max()) return false;
    return limits.Admits(node->get<float>());
}

bool JsonValue::AsBool() {
    if (!node->is_boolean()) Refuse("true or false");
    return node->get<bool>();
}

int JsonValue::AsInt(Limits limits) {
    if (!node->is_number_integer() || !IsNumberWithin(limits) || !std::in_range<int>(node->get<std::int64_t>())) {
        RefuseNumber("a whole number " + Range(limits));
    }
    return node->get<int>();
}

float JsonValue::AsFloat(Limits limits) {
    if (!IsNumberWithin(limits)) RefuseNumber("a number " + Range(limits));
    return node->get<float>();
}

std::string JsonValue::AsText() {
    if (!IsText()) Refuse("a text");
    // The system would end a name at the NUL, and use another file or name than the one written.
    if (node->get_ref<const std::string&>().find('\0') != std::string::npos) Refuse("a text without a NUL character");
    return node->get<std::string>();
}

Color JsonValue::AsColor() {
    if (const auto color = IsText() ? TryParseHexColor(AsText()) : std::nullopt) return *color;
    if (!node->is_array() || node->size() < 3 || node->size() > 4) {
        Refuse(R"(a colour: [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA")");
    }
    std::array rgba{0.0f, 0.0f, 0.0f, 1.0f};
    AsNumbers(std::span(rgba).first(node->size()), {0.0f, 1.0f});
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::size_t JsonValue::AsChoice(std::span<const std::string_view> words) {
    const auto word = IsText() ? std::find(words.begin(), words.end(), AsText()) : words.end();
    if (word == words.end()) Refuse("one of " + QuotedList(words), IsText() ? SlipNote(AsText(), words) : "");
    return static_cast<std::size_t>(word - words.begin());
}

void JsonValue::AsNumbers(std::span<float> numbers, Limits limits) {
    if (!node->is_array() || node->size() != numbers.size()) {
        Refuse(fmt::format("a list of {} numbers", numbers.size()));
    }
    auto number = numbers.begin();
    for (JsonValue& entry : Entries()) *number++ = entry.AsFloat(limits);
}

void JsonValue::AsList(const std::function<void(AuthoredValue&)>& readEntry) {
    for (JsonValue& entry : Entries()) readEntry(entry);
}

void JsonValue::AsRecord(const std::function<void(Fields&)>& listFields) {
    JsonRecord record({*this});
    listFields(record);
    record.RefuseUnknownKeys();
}

SceneObject& JsonValue::AsObject() {
    const std::string path = AsText();
    const std::vector<SceneObject*> matches = scope.Matches(path);
    if (matches.size() > 1) Refuse("a path that only one object has");
    if (matches.empty()) {
        const auto spelt = scope.SpeltAs(path);
        Refuse(scope.templateRoot ? "the path of an object in this template" : "the path of an object",
               spelt ? CapitalsNote(*spelt) : "");
    }
    return *matches.front();
}

std::shared_ptr<void> JsonValue::AsAsset(std::type_index type) {
    return assets->Load(type, *this);
}

std::string JsonValue::AsPath() {
    const std::string written = AsText();
    if (IsUrl(written)) Refuse("the path of a local file");

    const std::filesystem::path named = std::filesystem::path(file->Path()).parent_path() / written;
    std::error_code error;
    const auto type = std::filesystem::status(named, error).type();
    if (error == std::errc::permission_denied) {
        Fail(fmt::format(R"(expected the path of a file that can be read, but this user may not open "{}")",
                         Shown(written)));
    }
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none) {
        const auto spelt = SpeltOnDisk(named);
        Refuse("the path of a file that exists",
               spelt ? CapitalsNote((std::filesystem::path(written).parent_path() / *spelt).generic_string()) : "");
    }
    // Readers take a file whole: a device or a pipe would never end.
    if (type != std::filesystem::file_type::regular) {
        Fail(fmt::format(R"(expected the path of a file, found {} at "{}")", FileTypeName(type), Shown(written)));
    }
    const auto path = std::filesystem::canonical(named, error);
    if (error) Refuse("the path of a file that exists");
    return path.string();
}

std::vector<JsonValue> JsonValue::Entries() {
    if (!node->is_array()) Refuse("a list");
    std::vector<JsonValue> entries;
    for (const Json& entry : *node) entries.push_back(Inner(entry, place.Entry(entries.size())));
    return entries;
}

std::vector<JsonValue> JsonValue::Members() {
    if (!node->is_object()) Refuse("a record");
    std::vector<JsonValue> members;
    for (const auto& [name, member] : node->get_ref<const Json::object_t&>()) {
        members.push_back(Inner(member, place.Member(name)));
    }
    return members;
}

JsonValue JsonValue::Inner(const Json& innerNode, JsonPath innerPlace) const {
    JsonValue inner(*file, *assets);
    inner.node = &innerNode;
    inner.place = std::move(innerPlace);
    inner.scope = scope;
    return inner;
}

void JsonValue::Refuse(std::string_view expected) {
    Fail(fmt::format("expected {}, found {}", expected, Described(*node)));
}

void JsonValue::Refuse(std::string_view expected, std::string_view note) const {
    Fail(fmt::format("expected {}, found {}{}", expected, Described(*node), note));
}

void JsonValue::RefuseNumber(std::string_view expected) const {
    Refuse(expected, IsText() ? QuotedNumberNote(node->get_ref<const std::string&>(), Key()) : "");
}

void JsonValue::Fail(const std::string& problem) const {
    throw FileError(file->Path(), file->Where(place), problem);
}

void JsonValue::FailAtKey(const std::string& problem) const {
    throw FileError(file->Path(), file->WhereKey(place), problem);
}

}  // namespace app
