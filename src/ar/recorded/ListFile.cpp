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

std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

double ListLine::Number(std::size_t word) const {
    const auto value = TryParse<double>(words.at(word));
    if (!value) Refuse("expected a number, found \"" + words.at(word) + "\"");
    return *value;
}

void ListLine::Refuse(const std::string& problem) const {
    throw FileError(file, "line " + std::to_string(number), problem);
}

std::vector<ListLine> ReadListFile(const std::string& path, const std::string& layout) {
    const std::size_t wordCount = WordsOf(layout).size();
    const std::string expected = "expected \"" + layout + "\"";

    std::vector<ListLine> lines;
    std::istringstream stream(ReadFile(path, ListFileKind));
    int number = 1;
    for (std::string text; std::getline(stream, text); ++number) {
        ListLine line{path, number, WordsOf(text)};
        if (line.words.empty() || line.words.front().starts_with('#')) continue;
        if (line.words.size() != wordCount) line.Refuse(expected);
        lines.push_back(std::move(line));
    }
    if (lines.empty()) ListLine{path, number}.Refuse(expected + ", but the file ends");
    return lines;
}

}  // namespace ar
