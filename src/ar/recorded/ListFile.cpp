#include "ar/recorded/ListFile.h"

#include <iterator>
#include <sstream>

#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace ar {
namespace {

/// The longest list of the recordings at hand is 27 KB; this holds hours of frames.
constexpr FileKind ListFileKind{"a list file", Megabytes(64)};

std::vector<std::string> WordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

double ListLine::Number(std::size_t word) const {
    const auto value = TryParse<double>(words.at(word));
    if (!value) Refuse("expected a number, found \"" + Shown(words.at(word)) + "\"");
    return *value;
}

void ListLine::Refuse(const std::string& problem) const {
    throw FileError(file, "line " + std::to_string(number), problem);
}

std::vector<ListLine> ReadListFile(const std::string& path, const std::string& layout) {
    const std::size_t wordCount = WordsOf(layout).size();
    const std::string expected = "expected \"" + layout + "\"";

    std::vector<ListLine> lines;
    const std::string text = ReadFile(path, ListFileKind);
    int number = 0;
    for (const std::string_view lineText : Lines(text)) {
        ListLine line{path, ++number, WordsOf(lineText)};
        if (line.words.empty() || line.words.front().starts_with('#')) continue;
        if (line.words.size() != wordCount) line.Refuse(expected);
        lines.push_back(std::move(line));
    }
    if (lines.empty()) ListLine{path, text.empty() ? 1 : number + 1}.Refuse(expected + ", but the file ends");
    return lines;
}

}  // namespace ar
