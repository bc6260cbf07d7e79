/*
 * Reads a text file whole and splits it into lines of words, refusing the first line whose word
 * count differs from the layout's. The words of the kept lines stand in one vector as views into
 * the text, and a `ListLine` holds only the index of its first word. Problems are thrown with the
 * path and, where one is known, the line number.
 */
#include "ar/recorded/ListFile.h"

#include <fmt/core.h>

#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace ar {
namespace {

/// The longest list of the recordings at hand is 27 KB: this holds the most lines at some 160 bytes each.
constexpr FileKind ListFileKind{"a list file", Megabytes(16)};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// Appends the words of the line, and returns how many there are.
std::size_t AppendWords(std::string_view line, std::vector<std::string_view>& words) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        words.push_back(line.substr(start, i - start));
        ++count;
    }
    return count;
}

/// As `Lines` counts them: at each LF, CR LF, or CR alone.
std::size_t CountLines(std::string_view text) {
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR before an LF is left to the LF, so the pair counts once. "a", CR LF, "b" has one
        // break, and the unfinished last line makes it two lines.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++breaks;
    }
    return breaks + (text.empty() || text.back() == '\n' || text.back() == '\r' ? 0 : 1);
}

}  // namespace

std::string_view ListLine::Word(std::size_t word) const {
    return file->words.at(first + word);
}

double ListLine::Number(std::size_t word) const {
    const auto value = TryParse<double>(Word(word));
    if (!value) Refuse("expected a number, found \"" + Shown(Word(word)) + "\"");
    return *value;
}

void ListLine::Refuse(const std::string& problem) const {
    throw FileError(file->path, "line " + std::to_string(number), problem);
}

// `path` is declared before `text` and so is set when the file is read; `filePath` has been moved
// from by then.
ListFile::ListFile(std::string filePath, const std::string& layout)
    : path(std::move(filePath)), text(ReadFile(path, ListFileKind)) {
    std::vector<std::string_view> layoutWords;
    const std::size_t wordCount = AppendWords(layout, layoutWords);
    const std::string expected = "expected \"" + layout + "\"";
    // Counted before the splitting, so that a list that is too long costs no word views. Blank
    // lines and comments count too.
    if (const std::size_t count = CountLines(text); count > MaxLines) {
        throw FileError(path, "", fmt::format("expected at most {} lines, found a list of {}", MaxLines, count));
    }

    int number = 0;
    for (const std::string_view lineText : engine::Lines(text)) {
        ++number;
        // An index, not a pointer, as the vector may move its words while it grows.
        const std::size_t first = words.size();
        const std::size_t count = AppendWords(lineText, words);
        if (count == 0 || words[first].starts_with('#')) {
            // Takes back the words of a skipped line, so that only those of kept lines remain.
            words.resize(first);
            continue;
        }
        lines.emplace_back(*this, number, first);
        if (count != wordCount) lines.back().Refuse(expected);
    }
    if (lines.empty()) ListLine(*this, text.empty() ? 1 : number + 1, 0).Refuse(expected + ", but the file ends");
}

}  // namespace ar
