#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ar/Prelude.h"

namespace ar {

class ListFile;

/// One line of a recording's text file, as words. What is wrong with it is thrown as a `FileError`.
class ListLine {
public:
    ListLine(const ListFile& listFile, int lineNumber, std::size_t firstWord)
        : file(&listFile), number(lineNumber), first(firstWord) {}

    [[nodiscard]] std::string_view Word(std::size_t word) const;

    /// A finite one.
    [[nodiscard]] double Number(std::size_t word) const;

    [[noreturn]] void Refuse(const std::string& problem) const;

private:
    const ListFile* file;
    int number;
    std::size_t first;  ///< of the file's words
};

/// The lines of a file that are neither blank nor comments: at least one, each with as many words as `layout` has.
/// A line costs the views of its words; the text stays with the file.
class ListFile {
public:
    /// The longest list of the recordings at hand has 345 lines; this is nearly an hour of frames at 30 a second.
    static constexpr std::size_t MaxLines = 100000;

    ListFile(std::string filePath, const std::string& layout);
    /// Its lines and their words point into it.
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

    [[nodiscard]] std::span<const ListLine> Lines() const { return lines; }

private:
    friend class ListLine;

    std::string path;
    std::string text;
    std::vector<std::string_view> words;
    std::vector<ListLine> lines;
};

}  // namespace ar
