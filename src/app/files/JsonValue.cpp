/*
 * Reads typed values out of parsed JSON nodes, and turns what does not fit into a `FileError` with
 * the file, the place and what was expected. A value is a light handle: pointers to the file, the
 * assets and one node, with its path and object scope. Handles for inner values come from
 * `Entries` and `Members`, which lengthen the path and pass on the scope. The readers check the
 * node before they convert it, and a refusal ends in `Fail`, which only then asks the file where
 * the path stands.
 */
#include "app/files/JsonValue.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <unordered_set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/files/AssetLibrary.h"
#include "app/files/JsonRecord.h"
#include "app/files/NearPath.h"
#include "app/files/NumberNote.h"
#include "app/files/PlacedLog.h"
#include "app/files/SlipNote.h"
#include "engine/core/FileError.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"

namespace app {
namespace {

// A record is named without its content and a list only by its size, so that a large value does
// not swell the message; null, true and numbers are told as JSON writes them.
std::string Described(const Json& node) {
    if (node.is_object()) return "a record";
    if (node.is_array()) return fmt::format("a list of {}", node.size());
    if (node.is_string()) return fmt::format("\"{}\"", Shown(node.get_ref<const std::string&>()));
    return node.dump();
}

/// What is told of a text that holds a number, perhaps with a unit after it, which the limits are to take. Empty for
/// any other text, such as "4 2 cm", whose number is not picked out of it.
std::string QuotedNumberNote(std::string_view text, Quantity quantity, Limits limits) {
    const std::string written = Trimmed(text);
    if (const std::string minus = MinusNote(written); !minus.empty()) return fmt::format(": {}, without quotes", minus);
    const std::size_t length = NumberLength(written);
    if (length == 0) return "";
    if (length == written.size()) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
        // `from_chars` reports out of range for 1e999 and for 1e-999 alike and leaves `value` at
        // 0. The second test tells them apart, so that a tiny number goes on to the limits as 0.
        if (error == std::errc::result_out_of_range && IsTooLarge(written)) return ": this number is too large";
        if (!AdmitsAsWritten(limits, value)) {
            return fmt::format(", which lies outside the range {}; a number stands without quotes", RangeText(limits));
        }
        return ": take the quotes away, as a number stands without them";
    }
    // The number ends before the text does, so the rest is judged as a unit. An empty note must
    // stay empty, or the message would end in a bare colon.
    const std::string note = UnitNote(written, quantity, limits, ", without quotes");
    return note.empty() ? "" : ": " + note;
}

/// The characters beyond ASCII, each once in the order of the text: all that a font may lack, and few to lay out
/// however long the text.
std::string CharactersBeyondAscii(std::string_view text) {
    std::string characters;
    std::unordered_set<std::string_view> seen;
    for (std::size_t at = 0; at < text.size();) {
        // At least one byte is taken, as a length of 0 would keep the loop in place forever.
        const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(text.substr(at)), 1);
        const std::string_view character = text.substr(at, length);
        // The views in `seen` point into `text`, which outlives the set. For "aéé" the result is
        // "é": the ASCII letter is passed over and the second "é" is not inserted again.
        if (static_cast<unsigned char>(character.front()) >= 0x80 && seen.insert(character).second) {
            characters += character;
        }
        at += length;
    }
    return characters;
}

/// The name of a file beside the named one that differs from it only in capitals: what an author who wrote
/// "Meadow.png" for "meadow.png" meant. The folder is searched only so far, as it may hold anything.
std::optional<std::string> SpeltOnDisk(const std::filesystem::path& named) {
    constexpr int MaxEntries = 10000;
    const std::string wanted = named.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entry(named.parent_path(), error);
    // A folder that cannot be opened sets `error` and skips the loop, and a failing `increment`
    // ends it; both give no name rather than an exception, as this only serves a hint.
    for (int seen = 0; !error && entry != std::filesystem::directory_iterator() && seen < MaxEntries; ++seen) {
        const std::string name = entry->path().filename().string();
        if (name.size() == wanted.size() && EditDistance(name, wanted, 0) == 0) return name;
        entry.increment(error);
    }
    return std::nullopt;
}

/// A colon before the first slash makes a URL, such as "https://…" or "tcp:…".
bool IsUrl(std::string_view path) {
    // A character that is not found counts as the largest position. So "tcp:x" is a URL without
    // any slash, "a/b:c" is none as its slash comes first, and a path without a colon never is.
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
    // The size is tested as a double first, since 1e39 has no float to convert to. The limits then
    // judge the rounded float, which is the value that `AsFloat` returns.
    if (!IsNumber() || std::abs(node->get<double>()) > std::numeric_limits<float>::max()) return false;
    return limits.Admits(node->get<float>());
}

bool JsonValue::AsBool() {
    if (!node->is_boolean()) {
        // A quoted "true" is still refused; the text is only looked at to choose the note.
        const bool isQuoted = IsText() && (AsText() == "true" || AsText() == "false");
        Refuse("true or false", isQuoted ? ": take the quotes away, as true and false stand without them" : "");
    }
    return node->get<bool>();
}

int JsonValue::AsInt(Limits limits) {
    // 2.0 is refused, as the parser holds it as a floating-point number. 3000000000 may pass wide
    // limits, but does not fit an int.
    if (!node->is_number_integer() || !IsNumberWithin(limits) || !std::in_range<int>(node->get<std::int64_t>())) {
        RefuseNumber("a whole number " + RangeText(limits), limits);
    }
    return node->get<int>();
}

float JsonValue::AsFloat(Limits limits) {
    if (!IsNumberWithin(limits)) RefuseNumber("a number " + RangeText(limits), limits);
    return node->get<float>();
}

std::string JsonValue::AsText() {
    if (!IsText()) Refuse("a text");
    // The system would end a name at the NUL, and use another file or name than the one written.
    if (node->get_ref<const std::string&>().find('\0') != std::string::npos) Refuse("a text without a NUL character");
    return node->get<std::string>();
}

std::string JsonValue::AsShownText(TextMarkup markup) {
    std::string text = AsText();
    // The text is returned in any case; only the checks below are left out when the file says that
    // this node has had its warning.
    if (!file->IsFirstWarningAt(*node)) return text;
    if (markup == TextMarkup::Rich) {
        if (const auto tag = TryFindUnreadTag(text)) {
            // The callback throws through `Fail`, so that the warning carries the same file and
            // place as a refusal would.
            LogAtPlace(LogLevel::Warning, [&] {
                Fail(fmt::format(
                    R"(the tag "{}" is none that a text reads, and shows as it is written; a text reads {})",
                    Shown(*tag), KnownTags));
            });
        }
    }
    Typesetter* typesetter = Scene::Current().Ports().typesetter;
    // Markup is taken out first, so that characters within tags, which are not drawn, are not
    // looked up. Without a typesetter, or for plain ASCII, no font is asked.
    const std::string beyondAscii = CharactersBeyondAscii(markup == TextMarkup::Rich ? WithoutMarkup(text) : text);
    const std::vector<std::string> missing = typesetter && !beyondAscii.empty()
                                                 ? typesetter->MissingCharacters({.runs = {{.text = beyondAscii}}})
                                                 : std::vector<std::string>{};
    if (!missing.empty()) {
        std::vector<std::string> named;
        for (const std::string& character : missing) named.push_back(fmt::format("\"{}\"", Shown(character)));
        LogAtPlace(LogLevel::Warning, [&] {
            Fail(fmt::format("{} {} in none of the lesson's fonts, and {} as {}", Joined(named, ", "),
                             missing.size() == 1 ? "is" : "are", missing.size() == 1 ? "shows" : "show",
                             missing.size() == 1 ? "a box" : "boxes"));
        });
    }
    return text;
}

Color JsonValue::AsColor() {
    // A text that is no hex colour falls through to the list check, which refuses it with the
    // forms that are allowed.
    if (const auto color = IsText() ? TryParseHexColor(AsText()) : std::nullopt) return *color;
    if (!node->is_array() || node->size() < 3 || node->size() > 4) {
        Refuse(R"(a colour: [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA")");
    }
    std::array rgba{0.0f, 0.0f, 0.0f, 1.0f};
    // `AsNumbers` wants exactly as many entries as the span holds, so the span is cut to the list:
    // [0.2, 0.4, 0.6] fills three places and leaves alpha at 1.
    AsNumbers(std::span(rgba).first(node->size()), {0.0f, 1.0f});
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::size_t JsonValue::AsChoice(std::span<const std::string_view> words) {
    // Anything but a text counts as a word not found, so one test refuses both. The result is an
    // index into `words`, whose order the caller must therefore know.
    const auto word = IsText() ? std::find(words.begin(), words.end(), AsText()) : words.end();
    if (word == words.end()) Refuse("one of " + QuotedList(words), IsText() ? SlipNote(AsText(), words) : "");
    return static_cast<std::size_t>(word - words.begin());
}

void JsonValue::AsNumbers(std::span<float> numbers, Limits limits) {
    if (!node->is_array() || node->size() != numbers.size()) {
        Refuse(fmt::format("a list of {} numbers", numbers.size()));
    }
    auto number = numbers.begin();
    // The size check above keeps `number` within the span. If an entry is refused, those before it
    // have already been written.
    for (JsonValue& entry : Entries()) *number++ = entry.AsFloat(limits);
}

void JsonValue::AsList(const std::function<void(AuthoredValue&)>& readEntry) {
    // The entries live only as long as this loop, so `readEntry` must copy a value that it wants
    // to keep.
    for (JsonValue& entry : Entries()) readEntry(entry);
}

void JsonValue::AsRecord(const std::function<void(Fields&)>& listFields) {
    // A record of a single layer. Unknown keys are looked for only after `listFields` has
    // returned, so a mistake found in a field is told before them.
    JsonRecord record({*this});
    listFields(record);
    record.RefuseUnknownKeys();
}

SceneObject& JsonValue::AsObject() {
    const std::string path = AsText();
    const std::vector<SceneObject*> matches = scope.Matches(path);
    // A path that fits several objects is refused rather than settled by their order.
    if (matches.size() > 1) Refuse("a path that only one object has");
    if (matches.empty()) {
        const auto spelt = scope.SpeltAs(path);
        const std::vector<std::string_view> names = scope.NamesAt(path);
        const std::string within = names.empty() ? "" : "; the objects that it may name are " + ShortList(names);
        Refuse(scope.templateRoot ? "the path of an object in this template" : "the path of an object",
               (spelt ? CapitalsNote(*spelt) : ObjectSlipNote(path, names)) + within);
    }
    return *matches.front();
}

std::shared_ptr<void> JsonValue::AsAsset(std::type_index type) {
    return assets->Load(type, *this);
}

std::string JsonValue::AsPath() {
    const std::string written = AsText();
    if (IsUrl(written)) Refuse("the path of a local file");

    // Relative to the JSON file, not to the working directory: "img/b.png" in "lessons/a.json"
    // gives "lessons/img/b.png".
    const std::filesystem::path named = std::filesystem::path(file->Path()).parent_path() / written;
    std::error_code error;
    const auto type = std::filesystem::status(named, error).type();
    // Tested before the type, as a status that failed has no real type and would be told below as
    // a missing file.
    if (error == std::errc::permission_denied) {
        Fail(fmt::format(R"(expected the path of a file that can be read, but this user may not open "{}")",
                         Shown(written)));
    }
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none) {
        Refuse("the path of a file that exists", MissingPathNote(written));
    }
    // Readers take a file whole: a device or a pipe would never end.
    if (type != std::filesystem::file_type::regular) {
        Fail(fmt::format(R"(expected the path of a file, found {} at "{}")", FileTypeName(type), Shown(written)));
    }
    // Links and ".." are resolved, so that different spellings of a path to one file give the same
    // string. It can still fail if the file vanishes after the check above.
    const auto path = std::filesystem::canonical(named, error);
    if (error) Refuse("the path of a file that exists");
    return path.string();
}

std::string JsonValue::MissingPathNote(const std::string& written) const {
    const std::filesystem::path folder = std::filesystem::path(file->Path()).parent_path();
    const std::string from = fmt::format("; a path leads from the folder of {}",
                                         Shown(std::filesystem::path(file->Path()).filename().string()));
    // Only the last part is corrected, and the folders stay as written: "img/Meadow.png" becomes
    // "img/meadow.png" if that is the name on disk.
    if (const auto spelt = SpeltOnDisk(folder / written)) {
        return CapitalsNote((std::filesystem::path(written).parent_path() / *spelt).generic_string());
    }
    const bool isSlashed = written.find('\\') != std::string::npos;
    if (const auto near = NearPath(folder, written)) {
        return fmt::format(R"(, perhaps {} "{}"{})", isSlashed ? "meant as" : "a slip for", Shown(*near, 120),
                           isSlashed ? ", with / between folders" : from);
    }
    return isSlashed ? from + ", with / between folders" : from;
}

std::vector<JsonValue> JsonValue::Entries() {
    if (!node->is_array()) Refuse("a list");
    std::vector<JsonValue> entries;
    // The size before the push is the index of this entry, so the first one gets 0.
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
    // Starts as the whole file and is then pointed at the inner node. The scope is copied too, so
    // that object paths resolve at any depth as they do here.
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

void JsonValue::RefuseNumber(std::string_view expected, Limits limits) const {
    if (!IsText()) Refuse(expected, "");
    std::vector<std::string_view> keys;
    // Kept in a variable because `keys` holds views into its strings. For objects[0].scale the
    // keys are "objects" and "scale"; they and the limits give the quantity by which a unit is
    // judged.
    const std::vector<JsonPath::Step> steps = place.Steps();
    for (const JsonPath::Step& step : steps) {
        if (!step.isEntry) keys.emplace_back(step.key);
    }
    Refuse(expected, QuotedNumberNote(node->get_ref<const std::string&>(), QuantityOf(keys, limits), limits));
}

void JsonValue::Fail(const std::string& problem) const {
    throw FileError(file->Path(), file->Where(place), problem);
}

void JsonValue::FailAtKey(const std::string& problem) const {
    throw FileError(file->Path(), file->WhereKey(place), problem);
}

}  // namespace app
