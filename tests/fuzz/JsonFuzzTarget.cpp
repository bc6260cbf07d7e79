/// What libFuzzer calls for the JSON layout and the parser together: whatever the bytes, both agree on whether they are
/// JSON, a refusal names its place and echoes nothing raw, and every value of a file that is read can be found again.
/// scripts/fuzz builds and runs this when OMVIRA_FUZZ_TARGET is json.

#include <algorithm>
#include <cstdint>
#include <regex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/files/JsonFile.h"
#include "app/files/JsonLayout.h"
#include "engine/core/FileError.h"
#include "support/TempFolder.h"

namespace {

using app::Json;
using app::JsonLayout;
using app::JsonPath;

/// Enough to look for each value in a small file, while a large one is not walked over and over.
constexpr int MostPlacesLookedFor = 64;
constexpr std::size_t LongestMessage = 600;

void Check(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

void CheckMessage(std::string_view message) {
    Check(message.size() <= LongestMessage, "a message quotes too much");
    Check(std::none_of(message.begin(), message.end(),
                       [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == '\x7F'; }),
          "a message echoes a raw control character");
}

/// A refusal of a file's text says where, as "line 3, column 14", so that an author finds the place in an editor.
void CheckPlaced(const std::string& refusal) {
    static const std::regex place(": line [1-9][0-9]*, column [1-9][0-9]*[:,] ");
    Check(std::regex_search(refusal, place), "a refusal names no line and column");
}

/// Each value and key of the document, as far as `budget` goes, has a place in the text.
void CheckPlaces(const JsonLayout& layout, const Json& node, const JsonPath& path, int& budget) {
    if (budget-- <= 0) return;
    Check(layout.ValueAt(path).has_value(), "a value that the parser read has no place");
    if (node.is_array()) {
        std::size_t index = 0;
        for (const Json& entry : node) CheckPlaces(layout, entry, path.Entry(index++), budget);
    } else if (node.is_object()) {
        for (const auto& [key, member] : node.get_ref<const Json::object_t&>()) {
            const JsonPath inner = path.Member(key);
            Check(budget <= 0 || layout.KeyAt(inner).has_value(), "a key that the parser read has no place");
            CheckPlaces(layout, member, inner, budget);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const JsonLayout layout(text);
    constexpr bool WithComments = true;
    const bool isJson = Json::accept(text, WithComments);
    const auto& mistake = layout.FirstMistake();
    if (!mistake) Check(isJson, "the parser refuses what the layout lets through");
    if (mistake && mistake->isSyntax) Check(!isJson, "the layout refuses what the parser takes");
    if (mistake) CheckMessage(mistake->problem + mistake->place);

    try {
        const app::JsonFile file(folder.Write("file.json", text));
        Check(!mistake, "a file is read although the layout found a mistake");
        int budget = MostPlacesLookedFor;
        CheckPlaces(layout, file.Root(), JsonPath(), budget);
    } catch (const engine::FileError& refusal) {
        CheckMessage(refusal.what());
        CheckPlaced(refusal.what());
    }
    return 0;
}
